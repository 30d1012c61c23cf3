// Stand-in library without any wizard entry point.
extern "C" __attribute__((visibility("default"))) int KeinAssistent() { return 42; }
