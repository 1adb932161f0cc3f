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
