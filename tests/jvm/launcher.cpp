// A JVM test process: the tests and the code under test are in the test library; this
// only says which Java doubles it runs against and which native library the JVM loads.
extern "C" int candyshop_jvm_tests_main(int argc, char** argv, const char* classPath,
                                        const char* library, const char* filter);

int main(int argc, char** argv) {
  return candyshop_jvm_tests_main(argc, argv, CANDYSHOP_JVM_CLASS_PATH, CANDYSHOP_JVM_LIBRARY,
                                  CANDYSHOP_JVM_TESTS);
}
