// Part of every program of a sanitizer build. The GL driver leaves a few blocks behind at exit; they are excused by the
// driver's name, which the leak check only knows while the driver is still loaded.

extern "C" int dlclose(void* /*library*/) {
    return 0;
}

// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer asks for this name.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\n"
           "leak:libEGL_mesa.so\n"
           "leak:libGLX_mesa.so\n";
}
