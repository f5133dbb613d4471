// Linked into every program of a sanitizer build.
#pragma GCC visibility push(default)

// The GL driver is unloaded before the leak check, which would then take all that the driver held for leaks.
extern "C" int dlclose(void*) { return 0; }

extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\nleak:libjvm.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }

// The leak check guesses the size of Mesa's thread-local storage from its address, and crashes when it guesses wrong.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

#pragma GCC visibility pop
