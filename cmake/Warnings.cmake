function(lumbrevale_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(LUMBREVALE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# The libraries a fuzz target links are instrumented as well: libFuzzer steers by their
# coverage, and without it explores only the target's own few lines.
if(LUMBREVALE_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

if(LUMBREVALE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
