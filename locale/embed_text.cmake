# Writes the text file INPUT as one C++ raw string literal into OUTPUT (only when it changed).
file(READ "${INPUT}" content)
string(FIND "${content}" ")suitetexts\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${INPUT} contains the raw-string delimiter )suitetexts\"")
endif()
file(WRITE "${OUTPUT}.tmp" "R\"suitetexts(${content})suitetexts\"\n")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
