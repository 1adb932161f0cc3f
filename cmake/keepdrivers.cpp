// Linked into every sanitized program.

/// Mesa's driver keeps a few allocations for good. Were it unloaded, they would look like leaks.
extern "C" int dlclose(void*) {
    return 0;
}
