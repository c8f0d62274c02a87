<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: orvane-player [--] [FILE | URL]...
Plays a Video CD, a Video CD image or a media file.

  FILE, URL      the file to play; with several, the first that
                 exists (a path with spaces needs no quotes)
  --             every later argument is a file, even one
                 that starts with &apos;-&apos;
  -h, --help     print this help and exit
      --version  print the version and exit

With no file, the player shows the Video CD drive chosen in
File &gt; Options.
</source>
        <translation>Aufruf: orvane-player [--] [DATEI | URL]...
Spielt eine Video-CD, ein Video-CD-Abbild oder eine Mediendatei ab.

  DATEI, URL     die abzuspielende Datei; bei mehreren die erste, die
                 es gibt (ein Pfad mit Leerzeichen braucht keine
                 Anführungszeichen)
  --             jedes weitere Argument ist eine Datei, auch eines,
                 das mit &apos;-&apos; beginnt
  -h, --help     diese Hilfe ausgeben und beenden
      --version  die Version ausgeben und beenden

Ohne Datei zeigt der Player das unter Datei &gt; Optionen gewählte
Video-CD-Laufwerk.
</translation>
    </message>
</context>
<context>
    <name>ControlBar</name>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Volume (muted)</source>
        <translation>Lautstärke (stumm)</translation>
    </message>
</context>
<context>
    <name>DiscMenuPlayer</name>
    <message>
        <source>Error : </source>
        <translation>Fehler : </translation>
    </message>
    <message>
        <source>The disc has no %1 for its menus.</source>
        <translation>Der Disc fehlt %1 für ihre Menüs.</translation>
    </message>
</context>
<context>
    <name>DiscPaths</name>
    <message>
        <source>Path not found: %1</source>
        <translation>Pfad nicht gefunden: %1</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Datei nicht gefunden: %1</translation>
    </message>
</context>
<context>
    <name>DiscReader</name>
    <message>
        <source>%1 is neither a disc drive nor a disc image.</source>
        <translation>%1 ist weder ein Disc-Laufwerk noch ein Disc-Abbild.</translation>
    </message>
    <message>
        <source>no ISO 9660 file system</source>
        <translation>kein ISO-9660-Dateisystem</translation>
    </message>
    <message>
        <source>damaged folder %1</source>
        <translation>beschädigter Ordner %1</translation>
    </message>
    <message>
        <source>libcdio found it inconsistent: %1</source>
        <translation>libcdio fand es widersprüchlich: %1</translation>
    </message>
    <message>
        <source>The device is not ready.</source>
        <translation>Das Gerät ist nicht bereit.</translation>
    </message>
    <message>
        <source>The disc image %1 cannot be read</source>
        <translation>Das Disc-Abbild %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Cannot make a temporary folder: %1</source>
        <translation>Ein temporärer Ordner kann nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot link %1 for reading.</source>
        <translation>Für das Lesen kann keine Verknüpfung auf %1 angelegt werden.</translation>
    </message>
    <message>
        <source>The disc image %1</source>
        <translation>Das Disc-Abbild %1</translation>
    </message>
    <message>
        <source>There is no cue sheet beside %1.</source>
        <translation>Neben %1 liegt kein Cue-Sheet.</translation>
    </message>
    <message>
        <source>folder %1</source>
        <translation>Ordner %1</translation>
    </message>
    <message>
        <source>sector %1 lies past the end of the disc</source>
        <translation>Sektor %1 liegt hinter dem Ende der Disc</translation>
    </message>
    <message>
        <source>sector %1</source>
        <translation>Sektor %1</translation>
    </message>
    <message>
        <source>There is no folder %1 on %2.</source>
        <translation>Auf %2 gibt es keinen Ordner %1.</translation>
    </message>
    <message>
        <source>There is no file %1 on %2.</source>
        <translation>Auf %2 gibt es keine Datei %1.</translation>
    </message>
    <message>
        <source>The file %1 on %2 is larger than %3 bytes.</source>
        <translation>Die Datei %1 auf %2 ist größer als %3 Bytes.</translation>
    </message>
    <message>
        <source>Invalid read of a disc file.</source>
        <translation>Ungültiger Lesezugriff auf eine Datei der Disc.</translation>
    </message>
</context>
<context>
    <name>DriveProbe</name>
    <message>
        <source>&amp;Play Video CD</source>
        <translation>&amp;Video-CD abspielen</translation>
    </message>
    <message>
        <source>No CD-Drive found...</source>
        <translation>Kein CD-Laufwerk gefunden...</translation>
    </message>
    <message>
        <source>The CD device gave an answer that is not true or false: </source>
        <translation>Das CD-Gerät gab eine Antwort, die weder wahr noch falsch ist: </translation>
    </message>
    <message>
        <source>No CD is present or unable to access the Drive.</source>
        <translation>Keine CD eingelegt oder kein Zugriff auf das Laufwerk.</translation>
    </message>
    <message>
        <source>CD is already in use by some other application.</source>
        <translation>Die CD wird bereits von einer anderen Anwendung benutzt.</translation>
    </message>
    <message>
        <source>Error accessing CD. </source>
        <translation>Fehler beim Zugriff auf die CD. </translation>
    </message>
    <message>
        <source>The disc image %1 holds no Video CD (no MPEGAV, MPEGSAV or MPEG2 folder).</source>
        <translation>Das Disc-Abbild %1 enthält keine Video-CD (kein Ordner MPEGAV, MPEGSAV oder MPEG2).</translation>
    </message>
</context>
<context>
    <name>EngineChrome</name>
    <message>
        <source>Opening...</source>
        <translation>Wird geöffnet...</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestoppt</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Wiedergabe</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stopp</translation>
    </message>
    <message>
        <source>&amp;Default Size</source>
        <translation>&amp;Normale Größe</translation>
    </message>
    <message>
        <source>&amp;Half Size</source>
        <translation>&amp;Halbe Größe</translation>
    </message>
    <message>
        <source>D&amp;ouble Size</source>
        <translation>&amp;Doppelte Größe</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <source>P&amp;roperties...</source>
        <translation>&amp;Eigenschaften...</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>Media Player Help

Keys on the picture
Space: play or pause
Left / Right arrow: back or forward %1 seconds
Esc or double click: leave full screen
Right click: menu

%2 (client API %3)
FFmpeg %4</source>
        <translation>Hilfe zum Media Player

Tasten auf dem Bild
Leertaste: Wiedergabe oder Pause
Pfeil links / rechts: %1 Sekunden zurück oder vor
Esc oder Doppelklick: Vollbild verlassen
Rechtsklick: Menü

%2 (Client-API %3)
FFmpeg %4</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Datei: %1</translation>
    </message>
    <message>
        <source>Picture: %1 x %2</source>
        <translation>Bild: %1 x %2</translation>
    </message>
    <message>
        <source>Video codec: %1</source>
        <translation>Video-Codec: %1</translation>
    </message>
    <message>
        <source>Audio codec: %1</source>
        <translation>Audio-Codec: %1</translation>
    </message>
    <message>
        <source>Length: %1</source>
        <translation>Länge: %1</translation>
    </message>
</context>
<context>
    <name>EntryPoints</name>
    <message>
        <source>The disc&apos;s list of entry points is damaged: %1.</source>
        <translation>Die Liste der Einsprungpunkte der Disc ist beschädigt: %1.</translation>
    </message>
    <message>
        <source>a number is not decimal</source>
        <translation>eine Zahl ist nicht dezimal</translation>
    </message>
    <message>
        <source>it does not begin with ENTRYVCD or ENTRYSVD</source>
        <translation>sie beginnt nicht mit ENTRYVCD oder ENTRYSVD</translation>
    </message>
    <message>
        <source>it counts %1 entries, more than %2</source>
        <translation>sie zählt %1 Einträge, mehr als %2</translation>
    </message>
    <message>
        <source>it ends before its %1 entries</source>
        <translation>sie endet vor ihren %1 Einträgen</translation>
    </message>
    <message>
        <source>entry %1 has no valid address</source>
        <translation>Eintrag %1 hat keine gültige Adresse</translation>
    </message>
    <message>
        <source>entry %1 lies outside the tracks</source>
        <translation>Eintrag %1 liegt außerhalb der Spuren</translation>
    </message>
</context>
<context>
    <name>ErrorReporter</name>
    <message>
        <source>Error : </source>
        <translation>Fehler : </translation>
    </message>
    <message>
        <source> :: Download URL = </source>
        <translation> :: Download-Adresse = </translation>
    </message>
    <message>
        <source>Warning : </source>
        <translation>Warnung : </translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Error : </source>
        <translation>Fehler : </translation>
    </message>
    <message>
        <source>Could not find the file &apos;%1&apos; ...!</source>
        <translation>Die Datei &apos;%1&apos; wurde nicht gefunden ...!</translation>
    </message>
    <message>
        <source>Select a media file ...</source>
        <translation>Mediendatei auswählen ...</translation>
    </message>
    <message>
        <source>Playing a video</source>
        <translation>Ein Video wird abgespielt</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>More CD Tracks List</source>
        <translation>Liste weiterer CD-Titel</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>GlFrames</name>
    <message>
        <source>The picture cannot be drawn with OpenGL here.</source>
        <translation>Das Bild kann hier nicht mit OpenGL gezeichnet werden.</translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>The help file &apos;%1&apos; could not be shown: no web browser or other program to show it was found.</source>
        <translation>Die Hilfedatei &apos;%1&apos; konnte nicht angezeigt werden: Es wurde kein Webbrowser und kein anderes Programm gefunden, das sie anzeigen kann.</translation>
    </message>
</context>
<context>
    <name>ImageSheets</name>
    <message>
        <source>unterminated quoted name</source>
        <translation>Name ohne schließendes Anführungszeichen</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; named in %2</source>
        <translation>Die in %2 genannte Datei „%1“</translation>
    </message>
    <message>
        <source> is missing.</source>
        <translation> fehlt.</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, Zeile %2: %3</translation>
    </message>
    <message>
        <source>%1 is not a cue sheet.</source>
        <translation>%1 ist kein Cue-Sheet.</translation>
    </message>
    <message>
        <source>only one data file is supported</source>
        <translation>nur eine Datendatei wird unterstützt</translation>
    </message>
    <message>
        <source>FILE after TRACK</source>
        <translation>FILE nach TRACK</translation>
    </message>
    <message>
        <source>a FILE line needs a name and a type</source>
        <translation>eine FILE-Zeile braucht einen Namen und einen Typ</translation>
    </message>
    <message>
        <source>file type %1 is not supported</source>
        <translation>der Dateityp %1 wird nicht unterstützt</translation>
    </message>
    <message>
        <source>TRACK before FILE</source>
        <translation>TRACK vor FILE</translation>
    </message>
    <message>
        <source>a TRACK line needs a number and a mode</source>
        <translation>eine TRACK-Zeile braucht eine Nummer und einen Modus</translation>
    </message>
    <message>
        <source>track mode %1 is not supported</source>
        <translation>der Spurmodus %1 wird nicht unterstützt</translation>
    </message>
    <message>
        <source>more than 99 tracks</source>
        <translation>mehr als 99 Spuren</translation>
    </message>
    <message>
        <source>%1 before TRACK</source>
        <translation>%1 vor TRACK</translation>
    </message>
    <message>
        <source>an INDEX line needs a number and a time</source>
        <translation>eine INDEX-Zeile braucht eine Nummer und eine Zeit</translation>
    </message>
    <message>
        <source>a PREGAP line needs a time</source>
        <translation>eine PREGAP-Zeile braucht eine Zeit</translation>
    </message>
    <message>
        <source>not a cue sheet</source>
        <translation>kein Cue-Sheet</translation>
    </message>
    <message>
        <source>%1 is not a TOC file.</source>
        <translation>%1 ist keine TOC-Datei.</translation>
    </message>
    <message>
        <source>unbalanced }</source>
        <translation>} ohne passendes {</translation>
    </message>
    <message>
        <source>one disc type belongs before the first track</source>
        <translation>ein einziger Disc-Typ gehört vor die erste Spur</translation>
    </message>
    <message>
        <source>sub-channel mode %1 is not supported</source>
        <translation>der Subkanal-Modus %1 wird nicht unterstützt</translation>
    </message>
    <message>
        <source>the track before names no file</source>
        <translation>die Spur davor nennt keine Datei</translation>
    </message>
    <message>
        <source>each track names one file</source>
        <translation>jede Spur nennt genau eine Datei</translation>
    </message>
    <message>
        <source>a file name must be quoted</source>
        <translation>ein Dateiname muss in Anführungszeichen stehen</translation>
    </message>
    <message>
        <source>images in more than one data file are not supported</source>
        <translation>Abbilder aus mehr als einer Datendatei werden nicht unterstützt</translation>
    </message>
    <message>
        <source>the name of %1 cannot be handed over</source>
        <translation>der Name von %1 kann nicht weitergegeben werden</translation>
    </message>
    <message>
        <source>%1 is not a byte offset</source>
        <translation>%1 ist kein Byte-Versatz</translation>
    </message>
    <message>
        <source>%1 is not a time as mm:ss:ff</source>
        <translation>%1 ist keine Zeit der Form mm:ss:ff</translation>
    </message>
    <message>
        <source>the length runs past the end of the file</source>
        <translation>die Länge reicht über das Ende der Datei hinaus</translation>
    </message>
    <message>
        <source>unexpected %1</source>
        <translation>unerwartetes %1</translation>
    </message>
    <message>
        <source>%1 before the first track</source>
        <translation>%1 vor der ersten Spur</translation>
    </message>
    <message>
        <source>%1 needs a time as mm:ss:ff</source>
        <translation>%1 braucht eine Zeit der Form mm:ss:ff</translation>
    </message>
    <message>
        <source>not a TOC file</source>
        <translation>keine TOC-Datei</translation>
    </message>
    <message>
        <source>The path of the data file of %1 is too long.</source>
        <translation>Der Pfad der Datendatei von %1 ist zu lang.</translation>
    </message>
</context>
<context>
    <name>MediaOpener</name>
    <message>
        <source>Error : </source>
        <translation>Fehler : </translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Play Video CD</source>
        <translation>&amp;Video-CD abspielen</translation>
    </message>
    <message>
        <source>&amp;Open File ...</source>
        <translation>Datei ö&amp;ffnen ...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Action</source>
        <translation>&amp;Aktion</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Wiedergabe</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stopp</translation>
    </message>
    <message>
        <source>Pause &amp;&amp; &amp;Minimize</source>
        <translation>Pause &amp;&amp; &amp;Minimieren</translation>
    </message>
    <message>
        <source>&amp;Audio</source>
        <translation>&amp;Ton</translation>
    </message>
    <message>
        <source>Su&amp;btitles</source>
        <translation>&amp;Untertitel</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Aus</translation>
    </message>
    <message>
        <source>&amp;Load Subtitle File ...</source>
        <translation>Untertitel-Datei &amp;laden ...</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Größe</translation>
    </message>
    <message>
        <source>&amp;Default 100%</source>
        <translation>&amp;Normal 100%</translation>
    </message>
    <message>
        <source>&amp;Half 50%</source>
        <translation>&amp;Halb 50%</translation>
    </message>
    <message>
        <source>&amp;Double 200%</source>
        <translation>&amp;Doppelt 200%</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <source>&amp;Context Menu</source>
        <translation>&amp;Kontextmenü</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>Hilfe-Inhalt</translation>
    </message>
    <message>
        <source>&amp;Media Player Help</source>
        <translation>Hilfe zum &amp;Media Player</translation>
    </message>
    <message>
        <source>&amp;About ...</source>
        <translation>Ü&amp;ber ...</translation>
    </message>
    <message>
        <source>&amp;Next Chapter</source>
        <translation>&amp;Nächstes Kapitel</translation>
    </message>
    <message>
        <source>Pre&amp;vious Chapter</source>
        <translation>&amp;Vorheriges Kapitel</translation>
    </message>
    <message>
        <source>Audio &amp;Channel</source>
        <translation>Audio&amp;kanal</translation>
    </message>
    <message>
        <source>&amp;Stereo</source>
        <translation>&amp;Stereo</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Links</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;Rechts</translation>
    </message>
    <message>
        <source>Ne&amp;xt Track</source>
        <translation>Nä&amp;chster Titel</translation>
    </message>
    <message>
        <source>P&amp;revious Track</source>
        <translation>Vorheri&amp;ger Titel</translation>
    </message>
    <message>
        <source>&amp;Slower</source>
        <translation>&amp;Langsamer</translation>
    </message>
    <message>
        <source>&amp;Faster</source>
        <translation>&amp;Schneller</translation>
    </message>
    <message>
        <source>&amp;Normal Speed</source>
        <translation>&amp;Normales Tempo</translation>
    </message>
    <message>
        <source>Pla&amp;yback Speed</source>
        <translation>T&amp;empo</translation>
    </message>
    <message>
        <source>&amp;Disc Menu</source>
        <translation>&amp;Disc-Menü</translation>
    </message>
    <message>
        <source>R&amp;eturn</source>
        <translation>Zurück&amp;kehren</translation>
    </message>
    <message>
        <source>De&amp;fault Choice</source>
        <translation>Standard&amp;auswahl</translation>
    </message>
    <message>
        <source>A-B &amp;Loop</source>
        <translation>A-B-Sch&amp;leife</translation>
    </message>
    <message>
        <source>Nex&amp;t Frame</source>
        <translation>Nächstes &amp;Bild</translation>
    </message>
    <message>
        <source>Previ&amp;ous Frame</source>
        <translation>V&amp;origes Bild</translation>
    </message>
    <message>
        <source>Take Screens&amp;hot</source>
        <translation>Bildsc&amp;hirmfoto aufnehmen</translation>
    </message>
    <message>
        <source>Aud&amp;io Delay</source>
        <translation>Tonve&amp;rzögerung</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Später</translation>
    </message>
    <message>
        <source>&amp;Earlier</source>
        <translation>&amp;Früher</translation>
    </message>
    <message>
        <source>&amp;No Delay</source>
        <translation>&amp;Keine Verzögerung</translation>
    </message>
    <message>
        <source>De&amp;interlace</source>
        <translation>De&amp;interlacing</translation>
    </message>
</context>
<context>
    <name>Module1</name>
    <message>
        <source>All Media files (*.dat;*.avi;*.qt;*.mpeg;*.mpg)</source>
        <translation>Alle Mediendateien (*.dat;*.avi;*.qt;*.mpeg;*.mpg)</translation>
    </message>
    <message>
        <source>Video CD/Movie files (*.dat)</source>
        <translation>Video-CD-/Filmdateien (*.dat)</translation>
    </message>
    <message>
        <source>MPEG files (*.mpg;*.mpeg;*.mp3)</source>
        <translation>MPEG-Dateien (*.mpg;*.mpeg;*.mp3)</translation>
    </message>
    <message>
        <source>AVI files (*.avi)</source>
        <translation>AVI-Dateien (*.avi)</translation>
    </message>
    <message>
        <source>QuickTime files (*.qt)</source>
        <translation>QuickTime-Dateien (*.qt)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Everything Orvane Player plays, disc images included</source>
        <translation>Alles, was Orvane Player abspielt, Disc-Abbilder eingeschlossen</translation>
    </message>
</context>
<context>
    <name>MpvAudio</name>
    <message>
        <source>There is no speed %1.</source>
        <translation>Es gibt kein Tempo %1.</translation>
    </message>
    <message>
        <source>The speed could not be changed.</source>
        <translation>Das Tempo konnte nicht geändert werden.</translation>
    </message>
    <message>
        <source>There is no audio channel %1.</source>
        <translation>Es gibt keinen Audiokanal %1.</translation>
    </message>
    <message>
        <source>The audio channel could not be chosen.</source>
        <translation>Der Audiokanal konnte nicht gewählt werden.</translation>
    </message>
    <message>
        <source>No audio output device could be opened; the sound is off.</source>
        <translation>Kein Audio-Ausgabegerät konnte geöffnet werden; der Ton ist aus.</translation>
    </message>
</context>
<context>
    <name>MpvControls</name>
    <message>
        <source>No media is open.</source>
        <translation>Es ist kein Medium geöffnet.</translation>
    </message>
    <message>
        <source>The loop could not be set.</source>
        <translation>Die Schleife konnte nicht gesetzt werden.</translation>
    </message>
    <message>
        <source>There is no delay %1.</source>
        <translation>Eine Verzögerung %1 gibt es nicht.</translation>
    </message>
    <message>
        <source>The audio delay could not be changed.</source>
        <translation>Die Tonverzögerung konnte nicht geändert werden.</translation>
    </message>
    <message>
        <source>Deinterlacing could not be changed.</source>
        <translation>Das Deinterlacing konnte nicht umgeschaltet werden.</translation>
    </message>
</context>
<context>
    <name>MpvEngine</name>
    <message>
        <source>its format is not recognised or the file is damaged.</source>
        <translation>ihr Format wird nicht erkannt oder die Datei ist beschädigt.</translation>
    </message>
    <message>
        <source>it could not be read.</source>
        <translation>sie konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>no audio output device could be opened.</source>
        <translation>kein Audio-Ausgabegerät konnte geöffnet werden.</translation>
    </message>
    <message>
        <source>its picture could not be shown.</source>
        <translation>ihr Bild konnte nicht angezeigt werden.</translation>
    </message>
    <message>
        <source>it holds no sound or picture that can be decoded.</source>
        <translation>sie enthält keinen Ton und kein Bild, die sich dekodieren lassen.</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; could not be played: %2</source>
        <translation>Die Datei &apos;%1&apos; konnte nicht abgespielt werden: %2</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; cannot be played: it needs a decoder that is not installed (%2).</source>
        <translation>Die Datei &apos;%1&apos; kann nicht abgespielt werden: Sie braucht einen Decoder, der nicht installiert ist (%2).</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>Es wurde kein Dateiname angegeben.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; could not be opened.</source>
        <translation>Die Datei &apos;%1&apos; konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; did not open within %2 seconds.</source>
        <translation>Die Datei &apos;%1&apos; ließ sich nicht innerhalb von %2 Sekunden öffnen.</translation>
    </message>
    <message>
        <source>No media is open.</source>
        <translation>Es ist kein Medium geöffnet.</translation>
    </message>
    <message>
        <source>The display size %1 is not one of 0 to 3.</source>
        <translation>Die Anzeigegröße %1 liegt nicht zwischen 0 und 3.</translation>
    </message>
    <message>
        <source>The video border must be 0 to 1000 pixels, not %1.</source>
        <translation>Der Rand um das Video muss 0 bis 1000 Pixel breit sein, nicht %1.</translation>
    </message>
    <message>
        <source>There is no dialog number %1.</source>
        <translation>Es gibt keinen Dialog mit der Nummer %1.</translation>
    </message>
    <message>
        <source>There is no missing codec number %1.</source>
        <translation>Es gibt keinen fehlenden Codec mit der Nummer %1.</translation>
    </message>
    <message>
        <source>The film plays without it.</source>
        <translation>Der Film läuft ohne sie.</translation>
    </message>
    <message>
        <source>unrecognized file format</source>
        <translation>unbekanntes Dateiformat</translation>
    </message>
    <message>
        <source>loading failed</source>
        <translation>Laden fehlgeschlagen</translation>
    </message>
    <message>
        <source>audio output initialization failed</source>
        <translation>Tonausgabe konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>video output initialization failed</source>
        <translation>Bildausgabe konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>no audio or video data played</source>
        <translation>keine Ton- oder Bilddaten abgespielt</translation>
    </message>
    <message>
        <source>missing codec</source>
        <translation>fehlender Codec</translation>
    </message>
    <message>
        <source>timeout</source>
        <translation>Zeitüberschreitung</translation>
    </message>
</context>
<context>
    <name>MpvSession</name>
    <message>
        <source>The media engine (libmpv) could not be started.</source>
        <translation>Die Medien-Engine (libmpv) konnte nicht gestartet werden.</translation>
    </message>
</context>
<context>
    <name>MpvTracks</name>
    <message>
        <source>There are no tracks of the kind &apos;%1&apos;.</source>
        <translation>Es gibt keine Spuren der Art &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>There is no subtitle track %1.</source>
        <translation>Es gibt keine Untertitelspur %1.</translation>
    </message>
    <message>
        <source>There is no sound track %1.</source>
        <translation>Es gibt keine Tonspur %1.</translation>
    </message>
    <message>
        <source>The track could not be chosen.</source>
        <translation>Die Spur konnte nicht gewählt werden.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; holds no subtitles that can be read.</source>
        <translation>Die Datei &apos;%1&apos; enthält keine lesbaren Untertitel.</translation>
    </message>
</context>
<context>
    <name>NeroImage</name>
    <message>
        <source>damaged Nero image: </source>
        <translation>beschädigtes Nero-Abbild: </translation>
    </message>
    <message>
        <source>more than one track table</source>
        <translation>mehr als eine Spurtabelle</translation>
    </message>
    <message>
        <source>the %1 table holds no track</source>
        <translation>die Tabelle %1 enthält keine Spur</translation>
    </message>
    <message>
        <source>the %1 table holds %2 tracks; a disc holds at most %3</source>
        <translation>die Tabelle %1 enthält %2 Spuren; eine Disc enthält höchstens %3</translation>
    </message>
    <message>
        <source>track %1 lies past the end of the data (bytes %2 to %3 of %4)</source>
        <translation>Spur %1 liegt hinter dem Ende der Daten (Bytes %2 bis %3 von %4)</translation>
    </message>
    <message>
        <source>the %1 table of %2 bytes is not made of %3-byte entries</source>
        <translation>die Tabelle %1 mit %2 Bytes besteht nicht aus Einträgen zu je %3 Bytes</translation>
    </message>
    <message>
        <source>track %1 has the unknown mode %2</source>
        <translation>Spur %1 hat den unbekannten Modus %2</translation>
    </message>
    <message>
        <source>track %1 is not made of whole sectors</source>
        <translation>Spur %1 besteht nicht aus ganzen Sektoren</translation>
    </message>
    <message>
        <source>track %1 lies past 4 GiB</source>
        <translation>Spur %1 liegt jenseits von 4 GiB</translation>
    </message>
    <message>
        <source>the %1 table of %2 bytes is not made of 8-byte entries</source>
        <translation>die Tabelle %1 mit %2 Bytes besteht nicht aus Einträgen zu je 8 Bytes</translation>
    </message>
    <message>
        <source>the CUEX table holds an odd number of entries</source>
        <translation>die Tabelle CUEX enthält eine ungerade Zahl von Einträgen</translation>
    </message>
    <message>
        <source>track %1 gives its address in a form that cannot be read</source>
        <translation>Spur %1 gibt ihre Adresse in einer Form an, die nicht gelesen werden kann</translation>
    </message>
    <message>
        <source>track %1 has no sectors</source>
        <translation>Spur %1 hat keine Sektoren</translation>
    </message>
    <message>
        <source>more than one DAO chunk</source>
        <translation>mehr als ein DAO-Block</translation>
    </message>
    <message>
        <source>the %1 chunk of %2 bytes is shorter than its %3 tracks</source>
        <translation>der Block %1 mit %2 Bytes ist kürzer als seine %3 Spuren</translation>
    </message>
    <message>
        <source>the file is too short</source>
        <translation>die Datei ist zu kurz</translation>
    </message>
    <message>
        <source>no NERO or NER5 footer at its end</source>
        <translation>kein NERO- oder NER5-Abschluss am Ende</translation>
    </message>
    <message>
        <source>the footer points past the end of the file</source>
        <translation>der Abschluss zeigt hinter das Ende der Datei</translation>
    </message>
    <message>
        <source>the footer&apos;s chunks take %1 bytes; at most %2 are read</source>
        <translation>die Blöcke des Abschlusses belegen %1 Bytes; gelesen werden höchstens %2</translation>
    </message>
    <message>
        <source>the chunks end without END!</source>
        <translation>die Blöcke enden ohne END!</translation>
    </message>
    <message>
        <source>the %1 chunk of %2 bytes runs past the footer</source>
        <translation>der Block %1 mit %2 Bytes reicht über den Abschluss hinaus</translation>
    </message>
    <message>
        <source>the %1 chunk is too short</source>
        <translation>der Block %1 ist zu kurz</translation>
    </message>
    <message>
        <source>CD-TEXT in a Nero image is not supported</source>
        <translation>CD-TEXT in einem Nero-Abbild wird nicht unterstützt</translation>
    </message>
    <message>
        <source>a footer mark among the chunks</source>
        <translation>eine Abschlussmarke zwischen den Blöcken</translation>
    </message>
    <message>
        <source>no track table</source>
        <translation>keine Spurtabelle</translation>
    </message>
</context>
<context>
    <name>OnScreenNotes</name>
    <message>
        <source>Mute</source>
        <translation>Ton aus</translation>
    </message>
    <message>
        <source>Volume %1 %</source>
        <translation>Lautstärke %1 %</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Chapter %1 / %2</source>
        <translation>Kapitel %1 / %2</translation>
    </message>
    <message>
        <source>Track %1 / %2</source>
        <translation>Titel %1 / %2</translation>
    </message>
    <message>
        <source>Left channel</source>
        <translation>Linker Kanal</translation>
    </message>
    <message>
        <source>Right channel</source>
        <translation>Rechter Kanal</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>Speed %1x</source>
        <translation>Tempo %1x</translation>
    </message>
    <message>
        <source>A-B loop off</source>
        <translation>A-B-Schleife aus</translation>
    </message>
    <message>
        <source>Loop from A %1</source>
        <translation>Schleife ab A %1</translation>
    </message>
    <message>
        <source>Loop A %1 to B %2</source>
        <translation>Schleife A %1 bis B %2</translation>
    </message>
    <message>
        <source>Audio delay %1 ms</source>
        <translation>Tonverzögerung %1 ms</translation>
    </message>
    <message>
        <source>Deinterlacing on</source>
        <translation>Deinterlacing an</translation>
    </message>
    <message>
        <source>Deinterlacing off</source>
        <translation>Deinterlacing aus</translation>
    </message>
    <message>
        <source>Screenshot saved: %1</source>
        <translation>Bildschirmfoto gespeichert: %1</translation>
    </message>
    <message>
        <source>The screenshot could not be saved to %1.</source>
        <translation>Das Bildschirmfoto konnte nicht unter %1 gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>PbcNavigator</name>
    <message>
        <source>The disc&apos;s menu lists lead round in a loop without playing anything or waiting (at byte %1 of %2).</source>
        <translation>Die Menülisten der Disc führen im Kreis, ohne etwas abzuspielen oder zu warten (bei Byte %1 von %2).</translation>
    </message>
</context>
<context>
    <name>PlaybackControl</name>
    <message>
        <source>The disc has no %1.</source>
        <translation>Auf der Disc fehlt %1.</translation>
    </message>
    <message>
        <source>track %1</source>
        <translation>Spur %1</translation>
    </message>
    <message>
        <source>entry point %1</source>
        <translation>Einsprungpunkt %1</translation>
    </message>
    <message>
        <source>segment item %1</source>
        <translation>Segmentelement %1</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>lies past the end of the file (%1 bytes)</source>
        <translation>liegt hinter dem Ende der Datei (%1 Bytes)</translation>
    </message>
    <message>
        <source>is cut short: it needs %1 bytes, the file ends after %2</source>
        <translation>ist abgeschnitten: Sie braucht %1 Bytes, die Datei endet nach %2</translation>
    </message>
    <message>
        <source>is of no known kind (type %1)</source>
        <translation>ist von keiner bekannten Art (Typ %1)</translation>
    </message>
    <message>
        <source>The disc&apos;s %1 is cut short (%2 bytes).</source>
        <translation>Die %1 der Disc ist zu kurz (%2 Bytes).</translation>
    </message>
    <message>
        <source>The disc&apos;s %1 is not a Video CD&apos;s.</source>
        <translation>Die %1 der Disc gehört zu keiner Video-CD.</translation>
    </message>
    <message>
        <source>The disc&apos;s %1 gives no offset multiplier.</source>
        <translation>Die %1 der Disc nennt keinen Versatz-Multiplikator.</translation>
    </message>
    <message>
        <source>The disc&apos;s %1 is empty.</source>
        <translation>Die %1 der Disc ist leer.</translation>
    </message>
    <message>
        <source>The disc&apos;s %1 names no first list.</source>
        <translation>Die %1 der Disc nennt keine erste Liste.</translation>
    </message>
    <message>
        <source>The disc&apos;s menu list at byte %1 of %2 %3.</source>
        <translation>Die Menüliste der Disc bei Byte %1 von %2 %3.</translation>
    </message>
    <message>
        <source>The disc&apos;s %1 has no list %2.</source>
        <translation>Die %1 der Disc hat keine Liste %2.</translation>
    </message>
    <message>
        <source>The disc&apos;s %1 has no entry point %2.</source>
        <translation>Die %1 der Disc hat keinen Einsprungpunkt %2.</translation>
    </message>
</context>
<context>
    <name>PreferenceSaver</name>
    <message>
        <source>The preferences could not be saved: another program is using the preferences file.</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden: Ein anderes Programm benutzt die Einstellungsdatei.</translation>
    </message>
    <message>
        <source>The preferences file </source>
        <translation>Die Einstellungsdatei </translation>
    </message>
    <message>
        <source> is in use by another program. The preferences stay in force until the player is closed; press Ok in the Options again to save them.</source>
        <translation> wird von einem anderen Programm benutzt. Die Einstellungen gelten, bis der Player geschlossen wird; drücken Sie in den Optionen erneut OK, um sie zu speichern.</translation>
    </message>
    <message>
        <source>The preferences could not be saved: the preferences file cannot be written.</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden: Die Einstellungsdatei kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The preferences file %1 cannot be written: the disk may be full or read-only, or the file may not be writable. The preferences stay in force until the player is closed.</source>
        <translation>Die Einstellungsdatei %1 kann nicht geschrieben werden: Der Datenträger ist vielleicht voll oder schreibgeschützt, oder die Datei darf nicht geschrieben werden. Die Einstellungen gelten weiter, bis der Player geschlossen wird.</translation>
    </message>
</context>
<context>
    <name>RecentFiles</name>
    <message>
        <source>The file &apos;%1&apos; could not be found ...!</source>
        <translation>Die Datei &apos;%1&apos; wurde nicht gefunden ...!</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot read %1%2</source>
        <translation>%1 kann nicht gelesen werden%2</translation>
    </message>
    <message>
        <source>: it ends early</source>
        <translation>: Die Datei endet vorzeitig</translation>
    </message>
    <message>
        <source>%1 is missing.</source>
        <translation>%1 fehlt.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>RemoteControl</name>
    <message>
        <source>Track %1</source>
        <translation>Titel %1</translation>
    </message>
</context>
<context>
    <name>ResumeKeeper</name>
    <message>
        <source>Resumed at %1</source>
        <translation>Fortgesetzt bei %1</translation>
    </message>
    <message>
        <source>Home plays it from the beginning.</source>
        <translation>Pos1 spielt es von Anfang an.</translation>
    </message>
</context>
<context>
    <name>StripInteraction</name>
    <message>
        <source>More Tracks Found : %1 </source>
        <translation>Weitere Titel gefunden : %1 </translation>
    </message>
</context>
<context>
    <name>TrackMenus</name>
    <message>
        <source>Track %1</source>
        <translation>Spur %1</translation>
    </message>
    <message>
        <source>Load Subtitle File</source>
        <translation>Untertitel-Datei laden</translation>
    </message>
    <message>
        <source>Subtitles (*.srt *.ass *.ssa *.vtt *.sub)</source>
        <translation>Untertitel (*.srt *.ass *.ssa *.vtt *.sub)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>TrackScanner</name>
    <message>
        <source> : %1 MB </source>
        <translation> : %1 MB </translation>
    </message>
    <message>
        <source> More tracks list ...</source>
        <translation> Liste weiterer Titel ...</translation>
    </message>
    <message>
        <source>No Drive Selected to play ...!</source>
        <translation>Kein Laufwerk zum Abspielen gewählt ...!</translation>
    </message>
    <message>
        <source>No files found to play or CD is not a video CD ...!</source>
        <translation>Keine abspielbaren Dateien gefunden oder die CD ist keine Video-CD ...!</translation>
    </message>
    <message>
        <source>No files found to play at drive %1, please click &apos;Open File&apos; menu ...</source>
        <translation>Keine abspielbaren Dateien auf Laufwerk %1 gefunden, bitte das Menü &apos;Datei öffnen&apos; wählen ...</translation>
    </message>
    <message>
        <source>Error while accessing the drive %1!</source>
        <translation>Fehler beim Zugriff auf das Laufwerk %1!</translation>
    </message>
    <message>
        <source>Do you want to disable AutoPlay on Start ?</source>
        <translation>Möchten Sie die automatische Wiedergabe beim Start abschalten ?</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>Titel %1</translation>
    </message>
    <message>
        <source>Track %1, %2 MB</source>
        <translation>Titel %1, %2 MB</translation>
    </message>
    <message>
        <source>More tracks</source>
        <translation>Weitere Titel</translation>
    </message>
</context>
<context>
    <name>TrackStrip</name>
    <message>
        <source> Play List </source>
        <translation> Wiedergabeliste </translation>
    </message>
</context>
<context>
    <name>codec_probe</name>
    <message>
        <source>format tag 0x%1</source>
        <translation>Formatkennung 0x%1</translation>
    </message>
    <message>
        <source>%1 video decoder</source>
        <translation>Video-Decoder für %1</translation>
    </message>
    <message>
        <source>%1 audio decoder</source>
        <translation>Audio-Decoder für %1</translation>
    </message>
    <message>
        <source>Video decoder for an unknown format</source>
        <translation>Video-Decoder für ein unbekanntes Format</translation>
    </message>
    <message>
        <source>Audio decoder for an unknown format</source>
        <translation>Audio-Decoder für ein unbekanntes Format</translation>
    </message>
    <message>
        <source>Video decoder for %1</source>
        <translation>Video-Decoder für %1</translation>
    </message>
    <message>
        <source>Audio decoder for %1</source>
        <translation>Audio-Decoder für %1</translation>
    </message>
    <message>
        <source>Video decoder for &apos;%1&apos;</source>
        <translation>Video-Decoder für &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Audio decoder for &apos;%1&apos;</source>
        <translation>Audio-Decoder für &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Systeminformationen sind derzeit nicht verfügbar</translation>
    </message>
    <message>
        <source>© 2024 The Orvane team</source>
        <translation>© 2024 Das Orvane-Team</translation>
    </message>
    <message>
        <source>Made in Leeds, England</source>
        <translation>Hergestellt in Leeds, England</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeminfo...</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t show About window when Orvane starts.</source>
        <translation>Info-Fenster beim Start von Orvane &amp;nicht anzeigen.</translation>
    </message>
    <message>
        <source> is free to use and to share unchanged. It plays Video CDs, disc images and media files; the discs and codecs you play keep their own licences.</source>
        <translation> darf frei benutzt und unverändert weitergegeben werden. Es spielt Video-CDs, CD-Abbilder und Mediendateien ab; die abgespielten CDs und Codecs behalten ihre eigenen Lizenzen.</translation>
    </message>
    <message>
        <source>This program comes with no warranty. Its authors are not liable for any loss or damage arising from its use.</source>
        <translation>Dieses Programm kommt ohne Gewähr. Seine Autoren haften für keinen Schaden aus seiner Benutzung.</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>frmCodecList</name>
    <message>
        <source> : Download Codec</source>
        <translation> : Codec herunterladen</translation>
    </message>
    <message>
        <source>Following is the list of CODECs (Media Driver Files), you need to download and install from the listed download locations, in order to play this type of media.</source>
        <translation>Es folgt die Liste der CODECs (Medientreiber-Dateien), die Sie von den angegebenen Adressen herunterladen und installieren müssen, um diese Art von Medien abzuspielen.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>To play this file your system needs the following codecs to be installed : </source>
        <translation>Um diese Datei abzuspielen, müssen auf Ihrem System die folgenden Codecs installiert sein : </translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source> : Options</source>
        <translation> : Optionen</translation>
    </message>
    <message>
        <source>By default use this Drive to play media :</source>
        <translation>Dieses Laufwerk zum Abspielen verwenden :</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;AutoPlay On Start</source>
        <translation>&amp;Beim Start abspielen</translation>
    </message>
    <message>
        <source>&amp;Continous Tracks/Fles Play</source>
        <translation>Titel/Dateien &amp;fortlaufend</translation>
    </message>
    <message>
        <source>&amp;Play Loop</source>
        <translation>&amp;Endlos wiederholen</translation>
    </message>
    <message>
        <source>&amp;Resume where playback was left</source>
        <translation>Dort &amp;weiterspielen, wo aufgehört wurde</translation>
    </message>
</context>
<context>
    <name>localmedia</name>
    <message>
        <source>The file &apos;%1&apos; does not exist.</source>
        <translation>Die Datei &apos;%1&apos; gibt es nicht.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a folder, not a file.</source>
        <translation>&apos;%1&apos; ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an ordinary file (a pipe, a device or a socket) and cannot be played.</source>
        <translation>&apos;%1&apos; ist keine gewöhnliche Datei (eine Pipe, ein Gerät oder ein Socket) und kann nicht abgespielt werden.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; cannot be read.</source>
        <translation>Die Datei &apos;%1&apos; kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; is too large for a subtitle file (%2 MB; subtitle files are smaller than %3 MB).</source>
        <translation>Die Datei &apos;%1&apos; ist zu groß für eine Untertiteldatei (%2 MB; Untertiteldateien sind kleiner als %3 MB).</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; is no subtitle file: it holds a line longer than %2 kB.</source>
        <translation>Die Datei &apos;%1&apos; ist keine Untertiteldatei: Sie enthält eine Zeile, die länger als %2 kB ist.</translation>
    </message>
</context>
</TS>
