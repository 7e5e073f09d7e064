# Differential test: random benchmarks through both outputs and both solvers, answers
# compared (tests/differential/run_differential.py), two of the general class to one of
# twin sorts. Seeded, and bounded to about two minutes on two cores; the solvers are
# outside the sanitizers' reach, so the sanitizer pass skips it with the other slow tests.
if(TARGET smt1to2 AND TARGET tarnwick-solve)
  add_test(NAME differential
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/differential/run_differential.py
            --bin-dir $<TARGET_FILE_DIR:tarnwick> --seed 1 --count 150 --time-budget 110
            --classes general,general,twins
            --jobs 2 --timeout 2 --reduce-time 60
            --findings ${CMAKE_CURRENT_BINARY_DIR}/differential-findings)
  set_tests_properties(differential PROPERTIES LABELS "differential;slow" SKIP_RETURN_CODE 77
                       PROCESSORS 2 TIMEOUT 900)
endif()
