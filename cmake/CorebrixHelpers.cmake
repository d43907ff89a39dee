# corebrix_add_test(<name> LABELS <labels...> SOURCES <files...> LIBS <targets...>)
# One GoogleTest binary per area, registered with CTest test by test.
function(corebrix_add_test name)
  cmake_parse_arguments(T "" "" "LABELS;SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock Threads::Threads)
  # The project's own programs name the proxy units by their place in the tree ("gensrc/...").
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  if(TARGET corebrix_test_pch)
    target_precompile_headers(${name} REUSE_FROM corebrix_test_pch)
  endif()
  # gtest_discover_tests flattens a list value in PROPERTIES, so "LABELS a;b" would make b a
  # property name. CTest adds up repeated LABELS instead: give one pair per label.
  set(label_properties "")
  foreach(label ${T_LABELS})
    list(APPEND label_properties LABELS ${label})
  endforeach()
  gtest_discover_tests(${name} PROPERTIES ${label_properties} DISCOVERY_TIMEOUT 60)
endfunction()

# Adds every folder under the current one that has a CMakeLists.txt.
function(corebrix_add_subdirectories)
  file(GLOB _corebrix_dirs LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(_corebrix_dir ${_corebrix_dirs})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${_corebrix_dir}
       AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${_corebrix_dir}/CMakeLists.txt)
      add_subdirectory(${_corebrix_dir})
    endif()
  endforeach()
endfunction()
