# Batch runs with GNU parallel over a tree of benchmarks (scripts/batch.sh).
add_test(NAME batch_translate
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/batch/run.py
          --bin-dir $<TARGET_FILE_DIR:tarnwick>)
# What batch.sh promises, with stand-ins for its programs: refusals before any job, jobs at a
# time, lines and notes, outputs inside --out (tests/batch/stand_ins.py).
add_test(NAME batch_stand_ins
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/batch/stand_ins.py
          --bin-dir $<TARGET_FILE_DIR:tarnwick>)
if(TARGET tarnwick-solve)
  add_test(NAME batch_solve
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/batch/run.py
            --bin-dir $<TARGET_FILE_DIR:tarnwick> --solve)
  set_tests_properties(batch_solve PROPERTIES LABELS "solver;slow" TIMEOUT 900)
endif()
