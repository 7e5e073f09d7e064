# tarnwick-solve end to end: with stand-in solvers (quick, every build), and with z3 and cvc5
# on a few test benchmarks (slow, and outside the sanitizers' reach: the sanitizer pass skips it).
if(TARGET tarnwick-solve AND TARGET smt1to2)
  add_test(NAME solve_processes
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/solve/run.py
            --bin-dir $<TARGET_FILE_DIR:tarnwick-solve>)
  add_test(NAME solve_corpus
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/solve/corpus.py
            --bin-dir $<TARGET_FILE_DIR:tarnwick-solve>)
  set_tests_properties(solve_corpus PROPERTIES LABELS "solver;slow" SKIP_RETURN_CODE 77
                       TIMEOUT 600)
endif()
