# Installs a build of this project under a scratch prefix, then configures, builds and runs the
# consumer project against it with the build's own compiler and flags: the package is found,
# its headers compile as C++20 without the consumer asking, its libraries load without
# LD_LIBRARY_PATH, and a program that calls the proxy library only inline still loads it.
# Arguments: -DBUILD=<this project's build> -DCONSUMER=<the consumer's sources> -DWORK=<scratch>
#            -DGENERATOR=... -DCXX=... -DCXX_FLAGS=... -DBUILD_TYPE=...
file(REMOVE_RECURSE ${WORK})
function(step what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what} failed (${rc}):\n${out}")
  endif()
endfunction()
step("installing the package" ${CMAKE_COMMAND} --install ${BUILD} --prefix ${WORK}/prefix)
step("configuring the consumer"
     ${CMAKE_COMMAND} -S ${CONSUMER} -B ${WORK}/build -G ${GENERATOR} -DCMAKE_PREFIX_PATH=${WORK}/prefix
     -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_CXX_FLAGS=${CXX_FLAGS} -DCMAKE_BUILD_TYPE=${BUILD_TYPE})
step("building the consumer" ${CMAKE_COMMAND} --build ${WORK}/build)
foreach(program consumer inline_only)
  step("running ${program}" ${CMAKE_COMMAND} -E env --unset=LD_LIBRARY_PATH ${WORK}/build/${program})
endforeach()
