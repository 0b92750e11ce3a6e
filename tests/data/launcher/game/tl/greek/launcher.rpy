translate greek strings:
    # interface.rpy:327
    old "ERROR"
    new "ΣΦΑΛΜΑ"

    # interface.rpy:356
    old "While [what!qt], an error occured:"
    new "Ενόσω [what!qt], συνέβη ένα σφάλμα:"

    # interface.rpy:356
    old "[exception!q]"
    new "[exception!q]"

    # interface.rpy:375
    old "Text input may not contain the {{ or [[ characters."
    new "Το κείμενο που εισάγετε δε πρέπει να εμπεριέχει τους χαρακτήρες {{ ή [[ "

    # interface.rpy:380
    old "File and directory names may not contain / or \\."
    new "Ονόματα αρχείων και φακέλων δε πρέπει να περιέχουν τους χαρακτήρες / ή \\"

    # interface.rpy:386
    old "File and directory names must consist of ASCII characters."
    new "Όνόματα αρχείων και φακέλων πρέπει να αποτελούνται μόνο από χαρακτήρες ASCII."

    # interface.rpy:454
    old "PROCESSING"
    new "ΓΙΝΕΤΑΙ ΕΠΕΞΕΡΓΑΣΙΑ"

    # interface.rpy:471
    old "QUESTION"
    new "ΕΡΩΤΗΣΗ"

    # interface.rpy:484
    old "CHOICE"
    new "ΕΠΙΛΟΓΗ"
