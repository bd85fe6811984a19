# The Java bridge's real JNI backend, the phone library and their tests against a JVM,
# built when the JDK is found (CI requires it). Include after the engine and game targets
# and enable_testing().

# The phone's toolchain spells the JNI types differently from the JDK: the bridge's headers
# must compile against that spelling too, here a fixture of its type declarations. Built by
# its test, so a clash shows as a failing test with the compiler's message.
add_library(jni_ndk_spelling_check OBJECT EXCLUDE_FROM_ALL
  ${CMAKE_CURRENT_SOURCE_DIR}/tests/engine/jni/ndk_spelling_check.cpp)
target_include_directories(jni_ndk_spelling_check BEFORE PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/tests/engine/jni/ndk ${CMAKE_CURRENT_SOURCE_DIR})
add_test(NAME jni_ndk_spelling_compiles
  COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target jni_ndk_spelling_check)

# Without JAVA_HOME, the JDK is the one whose javac is on the path.
if(NOT DEFINED ENV{JAVA_HOME} AND NOT JAVA_HOME)
  find_program(JNI_JAVAC_PROGRAM javac)
  if(JNI_JAVAC_PROGRAM)
    file(REAL_PATH "${JNI_JAVAC_PROGRAM}" jni_javac)
    get_filename_component(jni_bin "${jni_javac}" DIRECTORY)
    get_filename_component(JAVA_HOME "${jni_bin}" DIRECTORY)
  endif()
endif()
find_package(JNI QUIET COMPONENTS JVM)
if(NOT JNI_FOUND)
  if(DEFINED ENV{CI})
    message(FATAL_ERROR "CI builds the phone library and runs the JVM tests: no JDK found")
  endif()
  message(STATUS "JNI headers not found: the Java bridge has only its in-process registry")
  return()
endif()

target_sources(engine PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/engine/jni/java_bridge_jni.cpp)
target_include_directories(engine PUBLIC ${JNI_INCLUDE_DIRS})

# The JVM takes its own signals and keeps its memory until exit, so the test runs
# apart from the other engine tests, with the sanitizers told so.
add_executable(java_bridge_jni_tests ${CMAKE_CURRENT_SOURCE_DIR}/tests/engine/jni/test_java_bridge_jni.cpp)
target_link_libraries(java_bridge_jni_tests PRIVATE engine ${JAVA_JVM_LIBRARY} GTest::gtest GTest::gtest_main)
add_test(NAME java_bridge_jni_tests COMMAND java_bridge_jni_tests)
set_tests_properties(java_bridge_jni_tests PROPERTIES TIMEOUT 120
  ENVIRONMENT "ASAN_OPTIONS=handle_segv=0:allow_user_segv_handler=1:detect_leaks=0:abort_on_error=1")

# The phone build: the whole game, the engine and the JNI backend in the one shared object
# that the host's Java code loads. Hidden by default, so that its dynamic symbols are
# exactly the host's entry points, which carry the JNI export mark; the version script
# also keeps in the standard library's template code, which is not hidden.
set_target_properties(engine game PROPERTIES POSITION_INDEPENDENT_CODE ON
  CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
set(JNI_ONLOAD_SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/engine/jni/jni_onload.cpp)
set(PHONE_EXPORTS ${CMAKE_CURRENT_SOURCE_DIR}/cmake/phone_exports.map)
add_library(phone_library SHARED ${JNI_ONLOAD_SOURCE} $<TARGET_OBJECTS:game> $<TARGET_OBJECTS:engine>)
set_target_properties(phone_library PROPERTIES OUTPUT_NAME candyshop
  CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON LINK_DEPENDS ${PHONE_EXPORTS})
target_link_libraries(phone_library PRIVATE game)
target_link_options(phone_library PRIVATE -Wl,--version-script=${PHONE_EXPORTS})
add_test(NAME phone_library_exports
  COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DLIBRARY=$<TARGET_FILE:phone_library>
          -P ${CMAKE_CURRENT_SOURCE_DIR}/tests/jvm/check_exports.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/jvm_tests.cmake)
