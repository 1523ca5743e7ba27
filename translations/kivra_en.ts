<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>DisplayTexts</name>
    <message numerus="yes">
        <source>Try Again. From %1 to %2. %n chances left.</source>
        <extracomment>Spoken by the screen reader after a miss. %1 and %2 are the ends of the range (included), %n the chances left. Begins with the balloon&apos;s answer.</extracomment>
        <translation>
            <numerusform>Try Again. From %1 to %2. %n chance left.</numerusform>
            <numerusform>Try Again. From %1 to %2. %n chances left.</numerusform>
        </translation>
        <extra-begins-with>Try Again</extra-begins-with>
    </message>
    <message numerus="yes">
        <source>You&apos;re Right. New round. %n chances left.</source>
        <extracomment>Spoken by the screen reader when a round was won and the next begins; %n is the new round&apos;s chances. Begins with the balloon&apos;s answer.</extracomment>
        <translation>
            <numerusform>You&apos;re Right. New round. %n chance left.</numerusform>
            <numerusform>You&apos;re Right. New round. %n chances left.</numerusform>
        </translation>
        <extra-begins-with>You&apos;re Right</extra-begins-with>
    </message>
    <message numerus="yes">
        <source>You Lose This Game!! New round. %n chances left.</source>
        <extracomment>Spoken by the screen reader when a round was lost and the next begins; %n is the new round&apos;s chances. Begins with the balloon&apos;s answer.</extracomment>
        <translation>
            <numerusform>You Lose This Game!! New round. %n chance left.</numerusform>
            <numerusform>You Lose This Game!! New round. %n chances left.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>New game. %n chances left.</source>
        <extracomment>Spoken by the screen reader after YES; %n is the first round&apos;s chances.</extracomment>
        <translation>
            <numerusform>New game. %n chance left.</numerusform>
            <numerusform>New game. %n chances left.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Game opened. From %1 to %2. %n chances left.</source>
        <extracomment>Spoken by the screen reader after a saved game was opened. %1 and %2 are the ends of the range (included), %n the chances left.</extracomment>
        <translation>
            <numerusform>Game opened. From %1 to %2. %n chance left.</numerusform>
            <numerusform>Game opened. From %1 to %2. %n chances left.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileMessages</name>
    <message numerus="yes">
        <source>The file has only %n lines, but a saved KIVRA game has 7 lines.</source>
        <extracomment>Why a saved game was refused; follows &quot;KIVRA could not open the saved game ...&quot;. %n is the number of lines found, 1 to 6.</extracomment>
        <translation>
            <numerusform>The file has only %n line, but a saved KIVRA game has 7 lines.</numerusform>
            <numerusform>The file has only %n lines, but a saved KIVRA game has 7 lines.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message numerus="yes">
        <source>%1

KIVRA goes on without these pictures. Installing KIVRA again puts the missing files back.</source>
        <extracomment>Message box when pictures of the program are missing. %1 is the list of them, one a line; %n how many (the English says &quot;this picture&quot; for one). Keep the empty line after %1.</extracomment>
        <translation>
            <numerusform>%1

KIVRA goes on without this picture. Installing KIVRA again puts the missing files back.</numerusform>
            <numerusform>%1

KIVRA goes on without these pictures. Installing KIVRA again puts the missing files back.</numerusform>
        </translation>
    </message>
</context>
</TS>
