# embed_file(<target> <namespace> <function> <file>) compiles a file into the target. The code declares
#     std::span<const unsigned char> <namespace>::<function>();
# and gets the file's bytes from it. The file may be the output of a custom command.
function(embed_file target namespace function file)
    string(MAKE_C_IDENTIFIER "${namespace}_${function}" symbol)
    set(source ${PROJECT_BINARY_DIR}/embedded/${symbol}.cpp)
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/EmbeddedFile.cpp.in ${source} @ONLY)
    set_source_files_properties(${source} PROPERTIES OBJECT_DEPENDS ${file})
    target_sources(${target} PRIVATE ${source})
endfunction()
