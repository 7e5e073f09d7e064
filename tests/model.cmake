# The evaluator of models against benchmarks: its unit tests read models in
# a text notation (tests/model/ModelText.h), and model_check, fed by
# tests/model/planted_models.py, checks the differential generator's planted
# models (every atom true) and laws (false when negated, in every model).
if(TARGET test_model)
  target_sources(test_model PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/model/ModelText.cpp)
endif()
add_executable(model_check ${CMAKE_CURRENT_SOURCE_DIR}/model/ModelCheckMain.cpp
                           ${CMAKE_CURRENT_SOURCE_DIR}/model/ModelText.cpp)
target_link_libraries(model_check PRIVATE tarnwick_lib)
add_test(NAME model_planted
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/model/planted_models.py
          --model-check $<TARGET_FILE:model_check> --seed 1 --count 400)
