# The cvc5 target next to the default one over every test input.
add_test(NAME targets_agree
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/targets/compare.py
          --bin-dir $<TARGET_FILE_DIR:tarnwick> --repo ${CMAKE_SOURCE_DIR})
# cvc5 reads every script: its syntax, names and sorts.
add_test(NAME targets_scripts_read_by_cvc5
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/targets/compare.py
          --bin-dir $<TARGET_FILE_DIR:tarnwick> --repo ${CMAKE_SOURCE_DIR} --parse)
set_tests_properties(targets_scripts_read_by_cvc5 PROPERTIES LABELS "solver;slow"
                     SKIP_RETURN_CODE 77)
