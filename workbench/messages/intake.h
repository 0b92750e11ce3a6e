// The texts of the drop screen.
#pragma once

#include "workbench/messages/message.h"

namespace lintrove::messages {

inline constexpr Message DropPrompt = {
    .spanish = " Arrastra los archivos hasta esta ventana",
    .english = " Drag the files to this window",
    .portuguese = " Arraste os ficheiros para esta janela",
    .italian = " Trascinare i file in questa finestra",
};

}  // namespace lintrove::messages
