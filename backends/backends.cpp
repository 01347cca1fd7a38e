// The backends implement the interfaces that engine/ declares, over SDL2, OpenGL ES 3, FreeType and
// OpenAL. Each lives in its own folder: sdl/, gles/, text/, openal/.
