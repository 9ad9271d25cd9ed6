// Every program that opens a window or a GL context links the engine whole, so this reaches each of them.

#if defined(__SANITIZE_ADDRESS__) && !defined(__clang__)
// g++ 12's address sanitizer guesses where the thread-local data of a library loaded at run time lies, and
// now and then takes a heap block of the GL driver's for it: its leak check then reads through a wild range
// and dies at exit, after every test has passed. The guessed ranges only add roots to the leak check, so
// without them it can report more, never less.
extern "C" __attribute__((visibility("default"))) const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif
