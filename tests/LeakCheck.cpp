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

// The leak check walks the dynamic thread-local blocks of every thread as it stops them. The GL driver loads enough
// libraries with thread-local data that this compiler's walk reads a slot past their end and ends the check with a
// crash, now and then, after a test that draws. Unwatched, those blocks are no longer searched for pointers: that can
// only make the check report more, never less.
// NOLINTNEXTLINE(bugprone-reserved-identifier): as above.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
