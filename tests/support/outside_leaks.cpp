// Linked into every program of the sanitizer build, so that the leak checker reports only leaks of ours.

// The graphics driver keeps a few blocks in its global variables, which would be lost if it were unloaded.
extern "C" int dlclose(void*) { return 0; }

// The desktop's message bus never frees its connection list.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

// The runtime guesses where the driver's thread-local blocks begin from the 16 bytes before them, which on a heap
// block are the allocator's own header; about one block in 256 starts where the guess applies, and the leak checker
// then scans a wild range and crashes after the test has passed. Without the guess those blocks are still found,
// through the thread's table of them, which lives on the heap.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0:intercept_tls_get_addr=0"; }
