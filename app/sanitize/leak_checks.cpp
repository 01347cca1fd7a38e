// Linked into the program only in sanitizer builds, so that a leak report shows our leaks alone.

// Drivers that the GL and sound libraries load are unloaded at exit, and a leak inside one then has
// no names to report or suppress. Keeping every library loaded keeps the names.
extern "C" int dlclose(void* /*handle*/) { return 0; }

// The desktop's message bus keeps a little memory for the life of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

// A run that refuses to start writes one line; the list of suppressions would add a table.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

// The leak check reads the blocks of thread-local storage that loaded libraries get as it watched
// them being handed out, and with this C library it now and then records a block at a bad address
// and crashes on it at exit, depending only on where the heap happens to lie. Each thread's own
// table of those blocks, which the check reads anyway, still reaches them.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
