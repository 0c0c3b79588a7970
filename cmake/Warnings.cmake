# @file Warning flags shared by every target of the project.
function(game_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()
