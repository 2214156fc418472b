// Linked into every program of a sanitizer build. SDL and the GL driver leave a few blocks behind at exit; they are
// excused by name, which the leak check only knows while the driver is still loaded.

extern "C" int dlclose(void* /*library*/) {
    return 0;
}

// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer asks for this name.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libSDL2-2.0.so\n"
           "leak:libdbus-1.so\n"
           "leak:_dri.so\n"
           "leak:libEGL_mesa.so\n"
           "leak:libGLX_mesa.so\n";
}

// The tests read what the program writes to stderr.
// NOLINTNEXTLINE(bugprone-reserved-identifier): as above.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
