// Linked into every sanitized program.

/// Mesa's driver keeps a few allocations for good. Were it unloaded, they would look like leaks.
extern "C" int dlclose(void*) {
    return 0;
}

/// Fontconfig refers to its patterns by offsets, which the leak check cannot follow.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// Mesa's driver, loaded at run time, brings thread-local storage of its own. Following it, the
/// leak check's tracer now and then reads an entry that is already gone, and dies as the program
/// ends. Static thread-local storage is still searched.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
