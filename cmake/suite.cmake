# suite_tests(<library> <folder>): one Qt Test program per tests/*_test.cpp,
# run headless under CTest on a 1280x1024 screen at 96 dpi.
function(suite_tests library folder)
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/tests/*_test.cpp)
  foreach(source ${sources})
    get_filename_component(name ${source} NAME_WE)
    set(target ${library}_${name})
    add_executable(${target} ${source})
    target_link_libraries(${target} PRIVATE ${library} Qt6::Test)
    add_test(NAME ${target} COMMAND ${target})
    set_tests_properties(${target} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${PROJECT_SOURCE_DIR}/cmake/offscreen.json"
      TIMEOUT 600)
  endforeach()
endfunction()

# suite_library(<library> <folder>): every .cpp of the folder but main.cpp.
function(suite_library library folder)
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h ${ARGN})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${library} STATIC ${sources})
  target_include_directories(${library} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
endfunction()
