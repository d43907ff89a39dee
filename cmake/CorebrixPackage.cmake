# The installed package: every library under one private library folder (the stand-ins carry
# generic names such as libclr and libwin that must not meet another package's), every header
# under include/CorebrixDBAPI/ at its place in the tree, and the exported targets as
# CorebrixDBAPI::<target>, the same names a parent project sees when it builds this one.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(COREBRIX_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/CorebrixDBAPI)
set(COREBRIX_INSTALL_LIBDIR ${CMAKE_INSTALL_LIBDIR}/CorebrixDBAPI)
set(COREBRIX_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/CorebrixDBAPI)

# corebrix_package_library(<target> [HEADERS <folders...>])
# Puts <target> into the package. HEADERS are passed to install(DIRECTORY): a folder with a
# trailing slash installs its contents, one without installs the folder itself. A folder of the
# second kind reaches a parent project that builds this one the same way: through links to its
# headers, under its own name, in a folder of the build tree that holds nothing else.
function(corebrix_package_library target)
  cmake_parse_arguments(P "" "" "HEADERS" ${ARGN})
  add_library(CorebrixDBAPI::${target} ALIAS ${target})
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_compile_features(${target} INTERFACE cxx_std_20)
  else()
    # A consumer, also one that builds this project as a subproject with its own standard,
    # compiles these headers as C++20.
    target_compile_features(${target} PUBLIC cxx_std_20)
    # The libraries find each other in their own folder, wherever the prefix is.
    set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN")
  endif()
  install(TARGETS ${target} EXPORT CorebrixDBAPITargets
          LIBRARY DESTINATION ${COREBRIX_INSTALL_LIBDIR}
          ARCHIVE DESTINATION ${COREBRIX_INSTALL_LIBDIR}
          INCLUDES DESTINATION ${COREBRIX_INSTALL_INCLUDEDIR})
  if(P_HEADERS)
    install(DIRECTORY ${P_HEADERS} DESTINATION ${COREBRIX_INSTALL_INCLUDEDIR} FILES_MATCHING PATTERN "*.h")
  endif()
  # Made anew at each configuration, which a header added or removed brings about, so the folder
  # has what the sources have; a link reads what its header holds now.
  set(staged ${CMAKE_CURRENT_BINARY_DIR}/${target}-headers)
  file(REMOVE_RECURSE ${staged})
  foreach(folder ${P_HEADERS})
    if(NOT folder MATCHES "/$")
      get_filename_component(parent ${folder} DIRECTORY)
      file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${parent} ${folder}/*.h)
      foreach(header ${headers})
        get_filename_component(dir ${staged}/${header} DIRECTORY)
        file(MAKE_DIRECTORY ${dir})
        file(CREATE_LINK ${parent}/${header} ${staged}/${header} SYMBOLIC)
      endforeach()
    endif()
  endforeach()
  if(EXISTS ${staged})
    target_include_directories(${target} INTERFACE $<BUILD_INTERFACE:${staged}>)
  endif()
endfunction()

# The package configuration and version files, once every library is in the export set.
function(corebrix_install_package)
  install(EXPORT CorebrixDBAPITargets NAMESPACE CorebrixDBAPI:: DESTINATION ${COREBRIX_INSTALL_CMAKEDIR})
  configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/CorebrixDBAPIConfig.cmake.in
                                ${PROJECT_BINARY_DIR}/CorebrixDBAPIConfig.cmake
                                INSTALL_DESTINATION ${COREBRIX_INSTALL_CMAKEDIR})
  write_basic_package_version_file(${PROJECT_BINARY_DIR}/CorebrixDBAPIConfigVersion.cmake
                                   COMPATIBILITY SameMajorVersion)
  install(FILES ${PROJECT_BINARY_DIR}/CorebrixDBAPIConfig.cmake ${PROJECT_BINARY_DIR}/CorebrixDBAPIConfigVersion.cmake
          DESTINATION ${COREBRIX_INSTALL_CMAKEDIR})
endfunction()
