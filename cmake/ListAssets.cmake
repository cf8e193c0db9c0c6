# Writes the paths of all files in the folders beside OUTPUT into it, one a line.
cmake_path(GET OUTPUT PARENT_PATH root)
file(GLOB_RECURSE files RELATIVE ${root} ${root}/*/*)
list(JOIN files "\n" lines)
file(WRITE ${OUTPUT} "${lines}\n")
