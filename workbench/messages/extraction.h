// The texts of the extraction step: the missing and empty script messages,
// its two progress labels and its finished word.
#pragma once

#include "workbench/messages/message.h"

namespace lintrove::messages {

// Row 1 from column 1, in the colour in use when the step was called.
inline constexpr Message ExtractionNoScript{"No existe ...", "Does not exist ...", "Nao existe ...",
                                            "Non esiste ..."};
inline constexpr Message ExtractionEmptyScript{"Archivo vacio", "Empty file", "Arquivo vazio",
                                               "File vuoto"};

// Row 1 from column 1. Each is 11 bytes, so the count of lines read, printed
// from column 14, never covers it.
inline constexpr Message ExtractionReading{"Leyendo ...", "Reading ...", "Lendo .....",
                                           "Lettura ..."};
// Row 2 from column 1. Each is 13 bytes; the count of texts written follows
// from column 14.
inline constexpr Message ExtractionSaving{"Guardando ...", "Saving ......", "Salvando ....",
                                          "Salvataggio ."};

}  // namespace lintrove::messages
