# Run with cmake -DSOURCE_DIR=... -DCLANG_FORMAT=... -P: fails listing every C++ file that
# .clang-format would change. Checks the files git tracks, or without git every source under the
# project's folders.
if(NOT CLANG_FORMAT)
  message(FATAL_ERROR
          "clang-format not found: install it (Debian: clang-format) and configure again")
endif()

execute_process(COMMAND git -c core.quotepath=off ls-files -- "*.cpp" "*.h"
                WORKING_DIRECTORY "${SOURCE_DIR}" RESULT_VARIABLE git_result
                OUTPUT_VARIABLE listed OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(git_result EQUAL 0 AND listed)
  string(REPLACE "\n" ";" files "${listed}")
else()
  set(files "")
  foreach(folder src tests bench tools fuzz)
    file(GLOB_RECURSE found RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${folder}/*.cpp"
         "${SOURCE_DIR}/${folder}/*.h")
    list(APPEND files ${found})
  endforeach()
endif()
list(SORT files)

set(faults "")
set(checked 0)
foreach(file IN LISTS files)
  if(NOT EXISTS "${SOURCE_DIR}/${file}")
    continue()  # deleted but not yet committed
  endif()
  execute_process(COMMAND "${CLANG_FORMAT}" --dry-run --Werror "${file}"
                  WORKING_DIRECTORY "${SOURCE_DIR}" RESULT_VARIABLE result
                  OUTPUT_QUIET ERROR_QUIET)
  math(EXPR checked "${checked} + 1")
  if(NOT result EQUAL 0)
    list(APPEND faults "${file}")
  endif()
endforeach()

if(checked EQUAL 0)
  message(FATAL_ERROR "no C++ files found under ${SOURCE_DIR}")
endif()
if(faults)
  list(LENGTH faults count)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "format check failed for ${count} files (fix: clang-format -i FILE):\n  ${text}")
endif()
message(STATUS "${checked} files formatted")
