# End-to-end tests of the phone build's shape through a real JVM: Java doubles of every
# host class, compiled here with the JDK's javac, and the library's host calls and native
# callbacks checked through real JNI. Included by jni.cmake once the JDK is found.
get_filename_component(jvm_home "${JAVA_JVM_LIBRARY}" DIRECTORY)
get_filename_component(jvm_home "${jvm_home}/../.." ABSOLUTE)
# The javac of the JDK whose JVM the tests start, so that its class files load.
find_program(JVM_TESTS_JAVAC javac HINTS ${jvm_home}/bin NO_DEFAULT_PATH REQUIRED)

set(jvm_dir ${CMAKE_CURRENT_SOURCE_DIR}/tests/jvm)
set(jvm_classes ${CMAKE_BINARY_DIR}/jvm_classes)
file(GLOB_RECURSE jvm_doubles CONFIGURE_DEPENDS ${jvm_dir}/java/*.java)
file(GLOB_RECURSE jvm_missing CONFIGURE_DEPENDS ${jvm_dir}/java-missing/*.java)
file(GLOB jvm_harness CONFIGURE_DEPENDS ${jvm_dir}/java/jvmtest/*.java)
# "host": every host class. "missing": the harness, two host classes short of methods and
# no other host class.
add_custom_command(OUTPUT ${jvm_classes}/built
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${jvm_classes}/host ${jvm_classes}/missing
  COMMAND ${JVM_TESTS_JAVAC} -encoding UTF-8 -d ${jvm_classes}/host ${jvm_doubles}
  COMMAND ${JVM_TESTS_JAVAC} -encoding UTF-8 -cp ${jvm_classes}/host -d ${jvm_classes}/missing
          ${jvm_harness} ${jvm_missing}
  COMMAND ${CMAKE_COMMAND} -E touch ${jvm_classes}/built
  DEPENDS ${jvm_doubles} ${jvm_missing}
  COMMENT "Compiling the host's Java doubles")
add_custom_target(jvm_doubles ALL DEPENDS ${jvm_classes}/built)

# The tests sit in a shared library beside the same objects as the phone library, since
# the JVM resolves native methods only in libraries it has loaded itself.
file(GLOB jvm_test_sources CONFIGURE_DEPENDS ${jvm_dir}/*.cpp)
list(REMOVE_ITEM jvm_test_sources ${jvm_dir}/launcher.cpp)
add_library(jvm_tests_library SHARED ${jvm_test_sources} ${JNI_ONLOAD_SOURCE}
  $<TARGET_OBJECTS:game> $<TARGET_OBJECTS:engine>)
set_target_properties(jvm_tests_library PROPERTIES CXX_VISIBILITY_PRESET hidden
  VISIBILITY_INLINES_HIDDEN ON)
target_include_directories(jvm_tests_library PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests)
target_link_libraries(jvm_tests_library PRIVATE game ${JAVA_JVM_LIBRARY} GTest::gtest GTest::gmock)
add_dependencies(jvm_tests_library jvm_doubles)

# One launcher per set of doubles and loaded library: a JVM loads a native library into
# one class loader only.
function(add_jvm_tests name class_path library tests)
  add_executable(${name} ${jvm_dir}/launcher.cpp)
  target_compile_definitions(${name} PRIVATE CANDYSHOP_JVM_CLASS_PATH="${class_path}"
    CANDYSHOP_JVM_LIBRARY="${library}" CANDYSHOP_JVM_TESTS="${tests}")
  target_link_libraries(${name} PRIVATE jvm_tests_library)
  # The JVM takes its own signals and keeps its memory until exit.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES PROPERTIES TIMEOUT 120
    ENVIRONMENT "ASAN_OPTIONS=handle_segv=0:allow_user_segv_handler=1:detect_leaks=0:abort_on_error=1")
endfunction()
add_jvm_tests(jvm_host_tests ${jvm_classes}/host "" "Jvm*")
add_jvm_tests(jvm_missing_host_tests ${jvm_classes}/missing "" "MissingHost*")
add_jvm_tests(jvm_phone_library_tests ${jvm_classes}/host $<TARGET_FILE:phone_library> "PhoneLibrary*")
add_dependencies(jvm_phone_library_tests phone_library)
