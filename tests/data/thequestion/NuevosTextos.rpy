translate spanish strings:


    old "hide"
    new _p("""""")

    old "unicode"
    new _p("""""")

    old "The Question"
    new _p("""""")

    old "7.0"
    new _p("""""")

    old "Character Art: Deji.\nOriginal Character Art: derik.\n\nBackground Art: Mugenjohncel.\nOriginal Background Art: DaFool\n\nMusic By: Alessio\n\nWritten By: mikey"
    new _p("""""")

    old "the_question"
    new _p("""""")

    old "auto"
    new _p("""""")

    old "the_question-7"
    new _p("""""")

    old "all"
    new _p("""""")

    old "say"
    new _p("""""")

    old "window"
    new _p("""""")

    old "who"
    new _p("""""")

    old "what"
    new _p("""""")

    old "input"
    new _p("""""")

    old "choice"
    new _p("""""")

    old "quick"
    new _p("""""")

    old "Back"
    new _p("""""")

    old "History"
    new _p("""""")

    old "Skip"
    new _p("""""")

    old "Auto"
    new _p("""""")

    old "toggle"
    new _p("""""")

    old "Save"
    new _p("""""")

    old "Q.Save"
    new _p("""""")

    old "Q.Load"
    new _p("""""")

    old "Prefs"
    new _p("""""")

    old "navigation"
    new _p("""""")

    old "Start"
    new _p("""""")

    old "Load"
    new _p("""""")

    old "Preferences"
    new _p("""""")

    old "End Replay"
    new _p("""""")

    old "Main Menu"
    new _p("""""")

    old "About"
    new _p("""""")

    old "Help"
    new _p("""""")

    old "Quit"
    new _p("""""")

    old "main_menu"
    new _p("""""")

    old "[config.name!t]"
    new _p("""""")

    old "Ren'Py 7+ Edition"
    new _p("""""")

    old "game_menu"
    new _p("""""")

    old "vertical"
    new _p("""""")

    old "Return"
    new _p("""""")

    old "about"
    new _p("""""")

    old "[config.version!t]\n"
    new _p("""""")

    old "Updated Character Art"
    new _p("""""")

    old "Deji"
    new _p("""""")

    old "Original Character Art"
    new _p("""""")

    old "Derik"
    new _p("""""")

    old "Updated Background Art"
    new _p("""""")

    old "Mugenjohncel"
    new _p("""""")

    old "Original Background Art"
    new _p("""""")

    old "DaFool"
    new _p("""""")

    old "Music By"
    new _p("""""")

    old "Alessio"
    new _p("""""")

    old "Update Written By"
    new _p("""""")

    old "Lore"
    new _p("""""")

    old "Originally Written By "
    new _p("""""")

    old "mikey (ATP Projects)"
    new _p("""""")

    old "Page {}"
    new _p("""""")

    old "Automatic saves"
    new _p("""""")

    old "Quick saves"
    new _p("""""")

    old "slot"
    new _p("""""")

    old "{#file_time}%A, %B %d %Y, %H:%M"
    new _p("""""")

    old "empty slot"
    new _p("""""")

    old "save_delete"
    new _p("""""")

    old "page"
    new _p("""""")

    old "<"
    new _p("""""")

    old "{#auto_page}A"
    new _p("""""")

    old "{#quick_page}Q"
    new _p("""""")

    old "[page]"
    new _p("""""")

    old ">"
    new _p("""""")

    old "subtitle"
    new _p("""""")

    old "radio"
    new _p("""""")

    old "Display"
    new _p("""""")

    old "Window"
    new _p("""""")

    old "Fullscreen"
    new _p("""""")

    old "fullscreen"
    new _p("""""")

    old "check"
    new _p("""""")

    old "Unseen Text"
    new _p("""""")

    old "After Choices"
    new _p("""""")

    old "Transitions"
    new _p("""""")

    old "Language"
    new _p("""""")

    old "English"
    new _p("""""")

    old "Français"
    new _p("""""")

    old "Bahasa Melayu"
    new _p("""""")

    old "Русский"
    new _p("""""")

    old "Español"
    new _p("""""")

    old "Українська"
    new _p("""""")

    old "日本語"
    new _p("""""")

    old "한국어"
    new _p("""""")

    old "简体中文"
    new _p("""""")

    old "繁體中文"
    new _p("""""")

    old "slider"
    new _p("""""")

    old "Text Speed"
    new _p("""""")

    old "Auto-Forward Time"
    new _p("""""")

    old "Music Volume"
    new _p("""""")

    old "Sound Volume"
    new _p("""""")

    old "Test"
    new _p("""""")

    old "Voice Volume"
    new _p("""""")

    old "Mute All"
    new _p("""""")

    old "viewport"
    new _p("""""")

    old "history"
    new _p("""""")

    old "The dialogue history is empty."
    new _p("""""")

    old "alt"
    new _p("""""")

    old "noalt"
    new _p("""""")

    old "rt"
    new _p("""""")

    old "rb"
    new _p("""""")

    old "art"
    new _p("""""")

    old "tex"
    new _p("""""")

    old "keyboard"
    new _p("""""")

    old "help"
    new _p("""""")

    old "Keyboard"
    new _p("""""")

    old "Mouse"
    new _p("""""")

    old "mouse"
    new _p("""""")

    old "Gamepad"
    new _p("""""")

    old "gamepad"
    new _p("""""")

    old "Enter"
    new _p("""""")

    old "Advances dialogue and activates the interface."
    new _p("""""")

    old "Space"
    new _p("""""")

    old "Advances dialogue without selecting choices."
    new _p("""""")

    old "Arrow Keys"
    new _p("""""")

    old "Navigate the interface."
    new _p("""""")

    old "Escape"
    new _p("""""")

    old "Accesses the game menu."
    new _p("""""")

    old "Ctrl"
    new _p("""""")

    old "Skips dialogue while held down."
    new _p("""""")

    old "Tab"
    new _p("""""")

    old "Toggles dialogue skipping."
    new _p("""""")

    old "Page Up"
    new _p("""""")

    old "Rolls back to earlier dialogue."
    new _p("""""")

    old "Page Down"
    new _p("""""")

    old "Rolls forward to later dialogue."
    new _p("""""")

    old "H"
    new _p("""""")

    old "Hides the user interface."
    new _p("""""")

    old "S"
    new _p("""""")

    old "Takes a screenshot."
    new _p("""""")

    old "V"
    new _p("""""")

    old "Shift+A"
    new _p("""""")

    old "Opens the accessibility menu."
    new _p("""""")

    old "Left Click"
    new _p("""""")

    old "Middle Click"
    new _p("""""")

    old "Right Click"
    new _p("""""")

    old "Mouse Wheel Up\nClick Rollback Side"
    new _p("""""")

    old "Mouse Wheel Down"
    new _p("""""")

    old "Right Trigger\nA/Bottom Button"
    new _p("""""")

    old "Left Trigger\nLeft Shoulder"
    new _p("""""")

    old "Right Shoulder"
    new _p("""""")

    old "D-Pad, Sticks"
    new _p("""""")

    old "Start, Guide"
    new _p("""""")

    old "Y/Top Button"
    new _p("""""")

    old "Calibrate"
    new _p("""""")

    old "confirm"
    new _p("""""")

    old "Yes"
    new _p("""""")

    old "No"
    new _p("""""")

    old "skip"
    new _p("""""")

    old "Skipping"
    new _p("""""")

    old "▸"
    new _p("""""")

    old "notify"
    new _p("""""")

    old "[message!tq]"
    new _p("""""")

    old "medium"
    new _p("""""")

    old "touch"
    new _p("""""")

    old "Menu"
    new _p("""""")

    old "small"
    new _p("""""")

    old "Sylvie"
    new _p("""""")

    old "Me"
    new _p("""""")

    old "It's only when I hear the sounds of shuffling feet and supplies being put away that I realize that the lecture's over."
    new _p("""""")

    old "Professor Eileen's lectures are usually interesting, but today I just couldn't concentrate on it."
    new _p("""""")

    old "I've had a lot of other thoughts on my mind...thoughts that culminate in a question."
    new _p("""""")

    old "It's a question that I've been meaning to ask a certain someone."
    new _p("""""")

    old "When we come out of the university, I spot her right away."
    new _p("""""")

    old "I've known Sylvie since we were kids. She's got a big heart and she's always been a good friend to me."
    new _p("""""")

    old "But recently... I've felt that I want something more."
    new _p("""""")

    old "More than just talking, more than just walking home together when our classes end."
    new _p("""""")

    old "As soon as she catches my eye, I decide..."
    new _p("""""")

    old "To ask her right away."
    new _p("""""")

    old "To ask her later."
    new _p("""""")

    old "Hi there! How was class?"
    new _p("""""")

    old "Good..."
    new _p("""""")

    old "I can't bring myself to admit that it all went in one ear and out the other."
    new _p("""""")

    old "Are you going home now? Wanna walk back with me?"
    new _p("""""")

    old "Sure!"
    new _p("""""")

    old "After a short while, we reach the meadows just outside the neighborhood where we both live."
    new _p("""""")

    old "It's a scenic view I've grown used to. Autumn is especially beautiful here."
    new _p("""""")

    old "When we were children, we played in these meadows a lot, so they're full of memories."
    new _p("""""")

    old "Hey... Umm..."
    new _p("""""")

    old "She turns to me and smiles. She looks so welcoming that I feel my nervousness melt away."
    new _p("""""")

    old "I'll ask her...!"
    new _p("""""")

    old "Ummm... Will you..."
    new _p("""""")

    old "Will you be my artist for a visual novel?"
    new _p("""""")

    old "Silence."
    new _p("""""")

    old "She looks so shocked that I begin to fear the worst. But then..."
    new _p("""""")

    old "Sure, but what's a \"visual novel?\""
    new _p("""""")

    old "It's a videogame."
    new _p("""""")

    old "It's an interactive book."
    new _p("""""")

    old "It's a kind of videogame you can play on your computer or a console."
    new _p("""""")

    old "Visual novels tell a story with pictures and music."
    new _p("""""")

    old "Sometimes, you also get to make choices that affect the outcome of the story."
    new _p("""""")

    old "So it's like those choose-your-adventure books?"
    new _p("""""")

    old "Exactly! I've got lots of different ideas that I think would work."
    new _p("""""")

    old "And I thought maybe you could help me...since I know how you like to draw."
    new _p("""""")

    old "It'd be hard for me to make a visual novel alone."
    new _p("""""")

    old "Well, sure! I can try. I just hope I don't disappoint you."
    new _p("""""")

    old "You know you could never disappoint me, Sylvie."
    new _p("""""")

    old "It's like an interactive book that you can read on a computer or a console."
    new _p("""""")

    old "Interactive?"
    new _p("""""")

    old "You can make choices that lead to different events and endings in the story."
    new _p("""""")

    old "So where does the \"visual\" part come in?"
    new _p("""""")

    old "Visual novels have pictures and even music, sound effects, and sometimes voice acting to go along with the text."
    new _p("""""")

    old "I see! That certainly sounds like fun. I actually used to make webcomics way back when, so I've got lots of story ideas."
    new _p("""""")

    old "That's great! So...would you be interested in working with me as an artist?"
    new _p("""""")

    old "I'd love to!"
    new _p("""""")

    old "And so, we become a visual novel creating duo."
    new _p("""""")

    old "Over the years, we make lots of games and have a lot of fun making them."
    new _p("""""")

    old "Our first game is based on one of Sylvie's ideas, but afterwards I get to come up with stories of my own, too."
    new _p("""""")

    old "We take turns coming up with stories and characters and support each other to make some great games!"
    new _p("""""")

    old "And one day..."
    new _p("""""")

    old "Hey..."
    new _p("""""")

    old "Yes?"
    new _p("""""")

    old "Will you marry me?"
    new _p("""""")

    old "What? Where did this come from?"
    new _p("""""")

    old "Come on, how long have we been dating?"
    new _p("""""")

    old "A while..."
    new _p("""""")

    old "These last few years we've been making visual novels together, spending time together, helping each other..."
    new _p("""""")

    old "I've gotten to know you and care about you better than anyone else. And I think the same goes for you, right?"
    new _p("""""")

    old "Sylvie..."
    new _p("""""")

    old "But I know you're the indecisive type. If I held back, who knows when you'd propose?"
    new _p("""""")

    old "So will you marry me?"
    new _p("""""")

    old "Of course I will! I've actually been meaning to propose, honest!"
    new _p("""""")

    old "I know, I know."
    new _p("""""")

    old "I guess... I was too worried about timing. I wanted to ask the right question at the right time."
    new _p("""""")

    old "You worry too much. If only this were a visual novel and I could pick an option to give you more courage!"
    new _p("""""")

    old "We get married shortly after that."
    new _p("""""")

    old "Our visual novel duo lives on even after we're married...and I try my best to be more decisive."
    new _p("""""")

    old "Together, we live happily ever after even now."
    new _p("""""")

    old "{b}Good Ending{/b}."
    new _p("""""")

    old "I can't get up the nerve to ask right now. With a gulp, I decide to ask her later."
    new _p("""""")

    old "But I'm an indecisive person."
    new _p("""""")

    old "I couldn't ask her that day and I end up never being able to ask her."
    new _p("""""")

    old "I guess I'll never know the answer to my question now..."
    new _p("""""")

    old "{b}Bad Ending{/b}."
    new _p("""""")
