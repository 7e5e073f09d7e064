# Every documented failure path, end to end; in a sanitized build each also proves leak-free.
set(failure_paths_flags)
if(TARNWICK_SANITIZE)
  set(failure_paths_flags --sanitized)
endif()
add_test(NAME failure_paths
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/failure_paths/run.py
          --bin-dir $<TARGET_FILE_DIR:tarnwick> ${failure_paths_flags})
# The same paths with the output written for cvc5.
add_test(NAME failure_paths_cvc5_target
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/failure_paths/run.py
          --bin-dir $<TARGET_FILE_DIR:tarnwick> --target cvc5 ${failure_paths_flags})
