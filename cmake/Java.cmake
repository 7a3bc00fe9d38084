# The Java VM that the JNI host service is built against and that its tests
# run in: the JDK whose javac is on the path, its jni.h and libjvm.
# Sets LUKIRA_JNI_FOUND; without a JDK the JNI parts are left out.
find_package(Java 17 COMPONENTS Development Runtime)
if(Java_FOUND)
  # FindJNI looks in the same JDK as javac, not in another one installed beside it.
  get_filename_component(lukira_javac ${Java_JAVAC_EXECUTABLE} REALPATH)
  get_filename_component(lukira_jdk ${lukira_javac} DIRECTORY)
  get_filename_component(lukira_jdk ${lukira_jdk} DIRECTORY)
  set(JAVA_HOME ${lukira_jdk})
  find_package(JNI COMPONENTS JVM)
endif()
if(Java_FOUND AND JNI_FOUND)
  set(LUKIRA_JNI_FOUND ON)
  include(UseJava)
else()
  set(LUKIRA_JNI_FOUND OFF)
  message(STATUS "No JDK 17: the JNI host service and its tests are not built")
endif()
