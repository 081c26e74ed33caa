# What every part of the build shares, the desktop's and the browser's
# alike: the warnings of our own code and the layers' include roots.
include_guard(GLOBAL)

# Warnings for our own code only; third-party headers come in as system headers.
set(BLOOM_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wno-unused-parameter)

# The sources' root folder (this file sits in cmake/ under it).
get_filename_component(BLOOM_SOURCE_ROOT ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)

# Each layer's headers are seen from outside it as "<layer>/<file>.h", through
# an include root of its own in the build tree that holds one link, named
# after the layer, to its folder. A target sees the roots of the layers it
# links and no others, so that an include of a layer it may not use does not
# compile (tests/include_layers.sh checks the rest, such as relative paths).
#   bloom_layer_root(TARGET SCOPE NAME)  NAME: "engine", "tools/common", ...
function(bloom_layer_root target scope name)
  string(REPLACE "/" "-" root_name ${name})
  set(root ${CMAKE_BINARY_DIR}/include/${root_name})
  get_filename_component(parent ${root}/${name} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${BLOOM_SOURCE_ROOT}/${name} ${root}/${name} SYMBOLIC)
  target_include_directories(${target} ${scope} ${root})
endfunction()
