// Linked into the test programs of the sanitizer build only. The display and
// GL drivers are loaded with dlopen and unloaded again before the program
// ends; their leaks would then be reported from "<unknown module>", which no
// suppression can name. Keeping every library loaded lets lsan.supp name the
// library a leak comes from, so only leaks in our own code fail.
extern "C" int dlclose(void*) { return 0; }
