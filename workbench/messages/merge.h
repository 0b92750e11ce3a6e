// Texts of the translation merge (MergeTranslation), in the four languages.
#pragma once

#include "workbench/messages/message.h"

namespace lintrove::messages {

// No "E" beside the script: there is nothing to merge.
inline constexpr Message MergeNoInput{
    "No se puede abrir archivo de entrada.",
    "Cannot open input file.",
    "Nao e possivel abrir o arquivo de entrada.",
    "Impossibile aprire il file di input.",
};

// The script is empty; Spanish in every language.
inline constexpr Message MergeEmptyScript{
    "Archivo vacio",
    "Archivo vacio",
    "Archivo vacio",
    "Archivo vacio",
};

// Row 1, column 1, before the first line; the count follows at column 24.
inline constexpr Message MergeGenerating{
    "Generando archivo ...",
    "Generating file ...",
    "Geraçâo de ficheiro ...",
    "Generazione di file ...",
};

}  // namespace lintrove::messages
