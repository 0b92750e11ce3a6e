// The texts of the clean-extraction chain: its three prompts and the closing
// text, in the four languages.
#pragma once

#include "workbench/messages/message.h"

namespace lintrove::messages {

// A prompt of two texts: the first from row 2, column 2; the second, which
// begins with a blank, from row 4, column 1.
struct ChainPrompt {
  Message first;
  Message second;
};

// Whether the text is divided into parts of 5000 lines; only key 1 divides.
inline constexpr ChainPrompt DividePrompt = {
    .first =
        {
            .spanish = "1 - Dividir el texto.",
            .english = "1 - Divide the text.",
            .portuguese = "1 - Dividir o texto.",
            .italian = "1 - Dividere il testo.",
        },
    .second =
        {
            .spanish = " Cualquier otra tecla lo omite",
            .english = " Any other key skips it",
            .portuguese = " Qualquer outra tecla pula",
            .italian = " Qualsiasi altro tasto lo salta",
        },
};

// While the user translates the parts outside the tool.
inline constexpr ChainPrompt PartsPrompt = {
    .first =
        {
            .spanish = "Ahora haz la traducción de todas las partes generadas y cuando termines",
            .english = "Now do the translation of all the generated parts and when you finish",
            .portuguese = "Agora faça a traduçâo de todas as peças geradas e quando terminar",
            .italian = "Ora fai la traduzione di tutte le parti generate e quando hai finito",
        },
    .second =
        {
            .spanish = " pulsa para continuar",
            .english = " press to continue",
            .portuguese = " pressione para continuar",
            .italian = " clicca per continuare",
        },
};

// While the user translates the work file "E" whole.
inline constexpr ChainPrompt WholeFilePrompt = {
    .first =
        {
            .spanish = "Ahora haz la traducción del archivo con la extensión que termina en E",
            .english = "Now do the translation of the file with the extension that ends in E",
            .portuguese = "Agora faça a traduçâo do arquivo com a extensâo terminando em E",
            .italian = "Ora fai la traduzione del file con l'estensione che finisce in E",
        },
    .second =
        {
            .spanish = " y cuando termines pulsa para continuar",
            .english = " and when you finish press to continue",
            .portuguese = " e quando tiver terminado clique para continuar",
            .italian = " e quando hai finito premi per continuare",
        },
};

// The end of the chain, row 2 from column 2, in the colour the steps left.
inline constexpr Message ChainFinished = {
    .spanish = "Proceso finalizado",
    .english = "Process completed",
    .portuguese = "Processo concluído",
    .italian = "Processo completato",
};

}  // namespace lintrove::messages
