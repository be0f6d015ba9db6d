# Helpers that build targets from the folder layout, so adding a source,
# test, benchmark or fuzz file needs no edit here.

set(KOVELTI_PCH
  <string> <string_view> <vector> <map> <optional> <memory> <functional>
  <chrono> <filesystem> <stdexcept> <nlohmann/json.hpp> <boost/rational.hpp>)

# One static library per layer, from every source under src/<layer>/.
function(kovelti_grup ad)
  file(GLOB_RECURSE kaynaklar CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${ad}/*.cpp)
  list(FILTER kaynaklar EXCLUDE REGEX "(/main\\.cpp|_main\\.cpp)$")
  if(NOT kaynaklar)
    set(kaynaklar ${CMAKE_SOURCE_DIR}/cmake/bos.cpp)
  endif()
  add_library(kovelti_${ad} STATIC ${kaynaklar})
  target_include_directories(kovelti_${ad} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  # Each group keeps its own PCH: their compile flags differ (pkg-config flags).
  target_precompile_headers(kovelti_${ad} PRIVATE ${KOVELTI_PCH})
endfunction()

function(kovelti_programlar)
  file(GLOB_RECURSE girisler CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/arayuz/*main.cpp)
  foreach(giris ${girisler})
    get_filename_component(ad ${giris} NAME_WE)
    if(ad STREQUAL "main")
      set(hedef kovelti)
    else()
      string(REGEX REPLACE "_main$" "" kisa ${ad})
      string(REPLACE "_" "-" kisa ${kisa})
      set(hedef kovelti-${kisa})
    endif()
    add_executable(${hedef} ${giris})
    target_link_libraries(${hedef} PRIVATE kovelti_arayuz)
    target_compile_definitions(${hedef} PRIVATE
      KOVELTI_GELISTIRME_PAROLASI="${KOVELTI_GELISTIRME_PAROLASI}"
      KOVELTI_DESTEK_ADRESI="${KOVELTI_DESTEK_ADRESI}"
      KOVELTI_KAYNAK_KOKU="${CMAKE_SOURCE_DIR}")
    target_precompile_headers(${hedef} PRIVATE ${KOVELTI_PCH})
    set_property(GLOBAL APPEND PROPERTY KOVELTI_PROGRAMLAR ${hedef})
  endforeach()
endfunction()

# Every folder under tests/ that holds *_test.cpp files becomes one test program,
# named after the folder (tests/domain/hesap → test_domain_hesap): one link per
# subsystem instead of one per file. Other files beside them are shared helpers.
function(kovelti_testler)
  file(GLOB_RECURSE yardimcilar CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/ortak_test_yardim/*.cpp)
  add_library(kovelti_test_yardim STATIC ${CMAKE_SOURCE_DIR}/cmake/bos.cpp ${yardimcilar})
  target_include_directories(kovelti_test_yardim PUBLIC ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(kovelti_test_yardim PUBLIC GTest::gtest GTest::gmock GTest::gtest_main kovelti_arayuz)
  target_compile_definitions(kovelti_test_yardim PUBLIC
    KOVELTI_KAYNAK_KOKU="${CMAKE_SOURCE_DIR}"
    KOVELTI_TEST_VERI="${CMAKE_SOURCE_DIR}/tests/veri"
    KOVELTI_IKILI_KLASOR="${CMAKE_BINARY_DIR}")
  target_precompile_headers(kovelti_test_yardim PRIVATE ${KOVELTI_PCH} <gtest/gtest.h>)
  # Tests that run a program from outside find it built.
  get_property(programlar GLOBAL PROPERTY KOVELTI_PROGRAMLAR)
  if(programlar)
    add_dependencies(kovelti_test_yardim ${programlar})
  endif()
  file(GLOB_RECURSE testler CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/*_test.cpp)
  set(klasorler)
  foreach(t ${testler})
    get_filename_component(klasor ${t} DIRECTORY)
    list(APPEND klasorler ${klasor})
  endforeach()
  list(REMOVE_DUPLICATES klasorler)
  foreach(klasor ${klasorler})
    file(GLOB dosyalar CONFIGURE_DEPENDS ${klasor}/*_test.cpp)
    file(RELATIVE_PATH goreli ${CMAKE_SOURCE_DIR}/tests ${klasor})
    string(REPLACE "/" "_" ad ${goreli})
    set(hedef test_${ad})
    add_executable(${hedef} ${dosyalar})
    target_link_libraries(${hedef} PRIVATE kovelti_test_yardim)
    target_precompile_headers(${hedef} REUSE_FROM kovelti_test_yardim)
    gtest_discover_tests(${hedef} DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "KOVELTI_IKILI_KLASOR=${CMAKE_BINARY_DIR}")
  endforeach()
endfunction()

function(kovelti_benchler)
  file(GLOB_RECURSE benchler CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/*_bench.cpp)
  foreach(b ${benchler})
    get_filename_component(ad ${b} NAME_WE)
    add_executable(bench_${ad} ${b})
    target_link_libraries(bench_${ad} PRIVATE benchmark::benchmark kovelti_arayuz)
    target_compile_definitions(bench_${ad} PRIVATE KOVELTI_KAYNAK_KOKU="${CMAKE_SOURCE_DIR}"
      KOVELTI_TEST_VERI="${CMAKE_SOURCE_DIR}/tests/veri")
  endforeach()
endfunction()

function(kovelti_fuzzlar)
  file(GLOB_RECURSE fuzzlar CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/*_fuzz.cpp)
  foreach(f ${fuzzlar})
    get_filename_component(ad ${f} NAME_WE)
    add_executable(fuzz_${ad} ${f})
    target_link_options(fuzz_${ad} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(fuzz_${ad} PRIVATE kovelti_arayuz)
    target_compile_definitions(fuzz_${ad} PRIVATE KOVELTI_KAYNAK_KOKU="${CMAKE_SOURCE_DIR}")
  endforeach()
endfunction()
