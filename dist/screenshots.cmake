# The software centres' screenshots, taken by the game's own driver from two
# of its test scripts at the game's own shape (3:4): the title, the finished
# makeup and the wedding photo itself, as the game saved it (no buttons):
#   cmake -DBLOOM=PROGRAM -DSCRIPTS=tests/scripts -DOUT=DIR -P screenshots.cmake
# writes DIR/title.png, DIR/makeup.png and DIR/photo.png.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT}/shots)
foreach(script navigation full_game)
  execute_process(COMMAND ${BLOOM} --headless --size 768x1024 --seed 7 --data ${OUT}/data-${script}
                          --script ${SCRIPTS}/${script}.script --shots ${OUT}/shots
                  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "screenshots: ${script}.script ended with ${status}: ${errors}")
  endif()
endforeach()
file(RENAME ${OUT}/shots/title.png ${OUT}/title.png)
file(RENAME ${OUT}/shots/full_game_3_makeup.png ${OUT}/makeup.png)
file(RENAME ${OUT}/data-full_game/Image_Save.png ${OUT}/photo.png)
file(REMOVE_RECURSE ${OUT}/shots ${OUT}/data-navigation ${OUT}/data-full_game)
