// Linked into the program only in sanitizer builds, so that a leak report shows our leaks alone.

// Drivers that the GL and sound libraries load are unloaded at exit, and a leak inside one then has
// no names to report or suppress. Keeping every library loaded keeps the names.
extern "C" int dlclose(void* /*handle*/) { return 0; }

// The desktop's message bus keeps a little memory for the life of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

// A run that refuses to start writes one line; the list of suppressions would add a table.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
