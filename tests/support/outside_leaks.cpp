// Linked into every program of the sanitizer build, so that the leak checker reports only leaks of ours.

// The graphics driver keeps a few blocks in its global variables, which would be lost if it were unloaded.
extern "C" int dlclose(void*) { return 0; }

// The desktop's message bus never frees its connection list.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
