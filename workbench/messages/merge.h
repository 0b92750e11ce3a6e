// Texts of the translation merge (MergeTranslation), in the four languages.
#pragma once

#include "workbench/messages/message.h"

namespace lintrove {

// No "E" beside the script: there is nothing to merge.
inline constexpr Message mergeNoInput{
    "No se puede abrir archivo de entrada.",
    "Cannot open input file.",
    "Nao e possivel abrir o arquivo de entrada.",
    "Impossibile aprire il file di input.",
};

// The script is empty; Spanish in every language.
inline constexpr Message mergeEmptyScript{
    "Archivo vacio",
    "Archivo vacio",
    "Archivo vacio",
    "Archivo vacio",
};

// Row 1, column 1, before the first line; the count follows at column 24.
inline constexpr Message mergeGenerating{
    "Generando archivo ...",
    "Generating file ...",
    "Geraçâo de ficheiro ...",
    "Generazione di file ...",
};

// The end of a run from the old menu.
inline constexpr Message mergeFinished{
    "TERMINADO",
    "FINISHED",
    "CONCLUIDO",
    "FINITO",
};

}  // namespace lintrove
