// The texts of the drop screen.
#pragma once

#include "workbench/messages/message.h"

namespace lintrove {

inline constexpr Message DropPrompt = {
    .spanish = " Arrastra los archivos hasta esta ventana",
    .english = " Drag the files to this window",
    .portuguese = " Arraste os ficheiros para esta janela",
    .italian = " Trascinare i file in questa finestra",
};

// Follows the count of dropped files; Spanish in every language.
inline constexpr ScreenText DroppedFilesWord = " archivos";

}  // namespace lintrove
