# Helpers shared by every folder's CMakeLists.txt.

# Adds every subfolder of DIR (recursively) that holds a CMakeLists.txt,
# without descending into a folder that already has one.
function(lukira_add_subdirectories dir)
  set(root ${CMAKE_CURRENT_SOURCE_DIR}/${dir})
  if(EXISTS ${root}/CMakeLists.txt)
    add_subdirectory(${root})
    return()
  endif()
  file(GLOB children LIST_DIRECTORIES true ${root}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${child})
      file(RELATIVE_PATH rel ${CMAKE_CURRENT_SOURCE_DIR} ${child})
      lukira_add_subdirectories(${rel})
    endif()
  endforeach()
endfunction()

# Warnings for our own code, treated as errors.
function(lukira_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror
    -Wno-missing-field-initializers)
endfunction()

# lukira_library(NAME name [SOURCES ...] [GLOB dir...] [LIBS ...] [PRIVATE_LIBS ...])
# A static library of our code; includes are from the repository root.
function(lukira_library)
  cmake_parse_arguments(A "" "NAME" "SOURCES;GLOB;LIBS;PRIVATE_LIBS" ${ARGN})
  set(sources ${A_SOURCES})
  foreach(d ${A_GLOB})
    file(GLOB found CONFIGURE_DEPENDS ${d}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  add_library(${A_NAME} STATIC ${sources})
  target_include_directories(${A_NAME} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${A_NAME} PUBLIC ${A_LIBS} PRIVATE ${A_PRIVATE_LIBS})
  lukira_warnings(${A_NAME})
endfunction()

# lukira_test(NAME name LABEL label [SOURCES ...] [GLOB dir...] [LIBS ...])
# A GoogleTest program whose tests CTest discovers and labels.
function(lukira_test)
  cmake_parse_arguments(A "" "NAME;LABEL" "SOURCES;GLOB;LIBS" ${ARGN})
  set(sources ${A_SOURCES})
  foreach(d ${A_GLOB})
    file(GLOB found CONFIGURE_DEPENDS ${d}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  add_executable(${A_NAME} ${sources})
  target_include_directories(${A_NAME} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${A_NAME} PRIVATE ${A_LIBS} GTest::gmock GTest::gtest_main Threads::Threads)
  lukira_warnings(${A_NAME})
  gtest_discover_tests(${A_NAME}
    PROPERTIES LABELS ${A_LABEL}
    # One variable only: a list here loses all but its first entry.
    # scripts/test exports SDL_AUDIODRIVER=dummy for every test.
    ENVIRONMENT_MODIFICATION "LUKIRA_RESOURCES=set:${PROJECT_BINARY_DIR}/resources"
    DISCOVERY_TIMEOUT 60)
endfunction()

# lukira_bench(NAME name SOURCES ... LIBS ...)
function(lukira_bench)
  cmake_parse_arguments(A "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${A_NAME} ${A_SOURCES})
  target_include_directories(${A_NAME} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${A_NAME} PRIVATE ${A_LIBS} benchmark::benchmark benchmark::benchmark_main)
  lukira_warnings(${A_NAME})
endfunction()

# lukira_link_closure(target out): every library and link option a program
# that links `target` ends up with, walked through imported and our own
# targets' link interfaces.
function(lukira_link_closure target out)
  set(seen "")
  set(pending ${target})
  set(found "")
  while(pending)
    list(POP_FRONT pending item)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" item "${item}")
    if(item IN_LIST seen OR item MATCHES "^\\$<")
      continue()
    endif()
    list(APPEND seen ${item})
    list(APPEND found ${item})
    if(TARGET ${item})
      get_target_property(aliased ${item} ALIASED_TARGET)
      if(aliased)
        list(APPEND pending ${aliased})
        continue()
      endif()
      foreach(property INTERFACE_LINK_LIBRARIES INTERFACE_LINK_OPTIONS)
        get_target_property(values ${item} ${property})
        if(values)
          list(APPEND pending ${values})
        endif()
      endforeach()
    endif()
  endwhile()
  set(${out} ${found} PARENT_SCOPE)
endfunction()
