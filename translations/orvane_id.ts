<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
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
        <translation>Penggunaan: orvane-player [--] [BERKAS | URL]...
Memutar Video CD, image Video CD, atau berkas media.

  BERKAS, URL    berkas yang akan diputar; jika beberapa, yang pertama
                 ada (path berspasi tidak perlu tanda kutip)
  --             setiap argumen sesudahnya adalah berkas, juga yang
                 diawali &apos;-&apos;
  -h, --help     tampilkan bantuan ini lalu keluar
      --version  tampilkan versi lalu keluar

Tanpa berkas, pemutar menampilkan drive Video CD yang dipilih di
Berkas &gt; Opsi.
</translation>
    </message>
</context>
<context>
    <name>ControlBar</name>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posisi</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Waktu</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Jeda</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Putar</translation>
    </message>
    <message>
        <source>Volume (muted)</source>
        <translation>Volume (bisu)</translation>
    </message>
</context>
<context>
    <name>DiscMenuPlayer</name>
    <message>
        <source>Error : </source>
        <translation>Galat : </translation>
    </message>
    <message>
        <source>The disc has no %1 for its menus.</source>
        <translation>Cakram tidak memiliki %1 untuk menunya.</translation>
    </message>
</context>
<context>
    <name>DiscPaths</name>
    <message>
        <source>Path not found: %1</source>
        <translation>Path tidak ditemukan: %1</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Berkas tidak ditemukan: %1</translation>
    </message>
</context>
<context>
    <name>DiscReader</name>
    <message>
        <source>%1 is neither a disc drive nor a disc image.</source>
        <translation>%1 bukan drive cakram maupun image cakram.</translation>
    </message>
    <message>
        <source>no ISO 9660 file system</source>
        <translation>tidak ada sistem berkas ISO 9660</translation>
    </message>
    <message>
        <source>damaged folder %1</source>
        <translation>folder %1 rusak</translation>
    </message>
    <message>
        <source>libcdio found it inconsistent: %1</source>
        <translation>menurut libcdio isinya tidak konsisten: %1</translation>
    </message>
    <message>
        <source>The device is not ready.</source>
        <translation>Perangkat belum siap.</translation>
    </message>
    <message>
        <source>The disc image %1 cannot be read</source>
        <translation>Image cakram %1 tidak dapat dibaca</translation>
    </message>
    <message>
        <source>Cannot make a temporary folder: %1</source>
        <translation>Tidak dapat membuat folder sementara: %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Tidak dapat menulis %1: %2</translation>
    </message>
    <message>
        <source>Cannot link %1 for reading.</source>
        <translation>Tidak dapat membuat tautan ke %1 untuk dibaca.</translation>
    </message>
    <message>
        <source>The disc image %1</source>
        <translation>Image cakram %1</translation>
    </message>
    <message>
        <source>There is no cue sheet beside %1.</source>
        <translation>Tidak ada cue sheet di samping %1.</translation>
    </message>
    <message>
        <source>folder %1</source>
        <translation>folder %1</translation>
    </message>
    <message>
        <source>sector %1 lies past the end of the disc</source>
        <translation>sektor %1 berada melewati akhir cakram</translation>
    </message>
    <message>
        <source>sector %1</source>
        <translation>sektor %1</translation>
    </message>
    <message>
        <source>There is no folder %1 on %2.</source>
        <translation>Tidak ada folder %1 di %2.</translation>
    </message>
    <message>
        <source>There is no file %1 on %2.</source>
        <translation>Tidak ada berkas %1 di %2.</translation>
    </message>
    <message>
        <source>The file %1 on %2 is larger than %3 bytes.</source>
        <translation>Berkas %1 di %2 lebih besar dari %3 bita.</translation>
    </message>
    <message>
        <source>Invalid read of a disc file.</source>
        <translation>Pembacaan berkas cakram tidak valid.</translation>
    </message>
</context>
<context>
    <name>DriveProbe</name>
    <message>
        <source>&amp;Play Video CD</source>
        <translation>&amp;Putar Video CD</translation>
    </message>
    <message>
        <source>No CD-Drive found...</source>
        <translation>Drive CD tidak ditemukan...</translation>
    </message>
    <message>
        <source>The CD device gave an answer that is not true or false: </source>
        <translation>Perangkat CD memberi jawaban yang bukan benar atau salah: </translation>
    </message>
    <message>
        <source>No CD is present or unable to access the Drive.</source>
        <translation>Tidak ada CD atau drive tidak dapat diakses.</translation>
    </message>
    <message>
        <source>CD is already in use by some other application.</source>
        <translation>CD sedang dipakai aplikasi lain.</translation>
    </message>
    <message>
        <source>Error accessing CD. </source>
        <translation>Galat saat mengakses CD. </translation>
    </message>
    <message>
        <source>The disc image %1 holds no Video CD (no MPEGAV, MPEGSAV or MPEG2 folder).</source>
        <translation>Image cakram %1 tidak berisi Video CD (tidak ada folder MPEGAV, MPEGSAV, atau MPEG2).</translation>
    </message>
</context>
<context>
    <name>EngineChrome</name>
    <message>
        <source>Opening...</source>
        <translation>Membuka...</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Siap</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Memutar</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Dijeda</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Berhenti</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Putar</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stop</translation>
    </message>
    <message>
        <source>&amp;Default Size</source>
        <translation>Ukuran &amp;Bawaan</translation>
    </message>
    <message>
        <source>&amp;Half Size</source>
        <translation>Setengah &amp;Ukuran</translation>
    </message>
    <message>
        <source>D&amp;ouble Size</source>
        <translation>Ukuran &amp;Ganda</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Layar Penuh</translation>
    </message>
    <message>
        <source>P&amp;roperties...</source>
        <translation>P&amp;roperti...</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Jeda</translation>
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
        <translation>Bantuan Media Player

Tombol pada gambar
Spasi: putar atau jeda
Panah kiri / kanan: mundur atau maju %1 detik
Esc atau klik ganda: keluar dari layar penuh
Klik kanan: menu

%2 (API klien %3)
FFmpeg %4</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Properti</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Berkas: %1</translation>
    </message>
    <message>
        <source>Picture: %1 x %2</source>
        <translation>Gambar: %1 x %2</translation>
    </message>
    <message>
        <source>Video codec: %1</source>
        <translation>Kodek video: %1</translation>
    </message>
    <message>
        <source>Audio codec: %1</source>
        <translation>Kodek audio: %1</translation>
    </message>
    <message>
        <source>Length: %1</source>
        <translation>Durasi: %1</translation>
    </message>
</context>
<context>
    <name>EntryPoints</name>
    <message>
        <source>The disc&apos;s list of entry points is damaged: %1.</source>
        <translation>Daftar titik masuk cakram rusak: %1.</translation>
    </message>
    <message>
        <source>a number is not decimal</source>
        <translation>ada angka yang bukan desimal</translation>
    </message>
    <message>
        <source>it does not begin with ENTRYVCD or ENTRYSVD</source>
        <translation>daftar tidak diawali ENTRYVCD atau ENTRYSVD</translation>
    </message>
    <message>
        <source>it counts %1 entries, more than %2</source>
        <translation>daftar mencatat %1 entri, lebih dari %2</translation>
    </message>
    <message>
        <source>it ends before its %1 entries</source>
        <translation>daftar berakhir sebelum %1 entrinya</translation>
    </message>
    <message>
        <source>entry %1 has no valid address</source>
        <translation>entri %1 tidak memiliki alamat yang valid</translation>
    </message>
    <message>
        <source>entry %1 lies outside the tracks</source>
        <translation>entri %1 berada di luar trek</translation>
    </message>
</context>
<context>
    <name>ErrorReporter</name>
    <message>
        <source>Error : </source>
        <translation>Galat : </translation>
    </message>
    <message>
        <source> :: Download URL = </source>
        <translation> :: URL Unduhan = </translation>
    </message>
    <message>
        <source>Warning : </source>
        <translation>Peringatan : </translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Error : </source>
        <translation>Galat : </translation>
    </message>
    <message>
        <source>Could not find the file &apos;%1&apos; ...!</source>
        <translation>Berkas &apos;%1&apos; tidak ditemukan ...!</translation>
    </message>
    <message>
        <source>Select a media file ...</source>
        <translation>Pilih berkas media ...</translation>
    </message>
    <message>
        <source>Playing a video</source>
        <translation>Memutar video</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>More CD Tracks List</source>
        <translation>Daftar Trek CD Lainnya</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Batal</translation>
    </message>
</context>
<context>
    <name>GlFrames</name>
    <message>
        <source>The picture cannot be drawn with OpenGL here.</source>
        <translation>Gambar tidak dapat digambar dengan OpenGL di sini.</translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>The help file &apos;%1&apos; could not be shown: no web browser or other program to show it was found.</source>
        <translation>Berkas bantuan &apos;%1&apos; tidak dapat ditampilkan: tidak ditemukan peramban web atau program lain untuk menampilkannya.</translation>
    </message>
</context>
<context>
    <name>ImageSheets</name>
    <message>
        <source>unterminated quoted name</source>
        <translation>nama berkutip tanpa tanda kutip penutup</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; named in %2</source>
        <translation>Berkas &quot;%1&quot; yang disebut dalam %2</translation>
    </message>
    <message>
        <source> is missing.</source>
        <translation> tidak ada.</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, baris %2: %3</translation>
    </message>
    <message>
        <source>%1 is not a cue sheet.</source>
        <translation>%1 bukan cue sheet.</translation>
    </message>
    <message>
        <source>only one data file is supported</source>
        <translation>hanya satu berkas data yang didukung</translation>
    </message>
    <message>
        <source>FILE after TRACK</source>
        <translation>FILE sesudah TRACK</translation>
    </message>
    <message>
        <source>a FILE line needs a name and a type</source>
        <translation>baris FILE memerlukan nama dan jenis</translation>
    </message>
    <message>
        <source>file type %1 is not supported</source>
        <translation>jenis berkas %1 tidak didukung</translation>
    </message>
    <message>
        <source>TRACK before FILE</source>
        <translation>TRACK sebelum FILE</translation>
    </message>
    <message>
        <source>a TRACK line needs a number and a mode</source>
        <translation>baris TRACK memerlukan nomor dan mode</translation>
    </message>
    <message>
        <source>track mode %1 is not supported</source>
        <translation>mode trek %1 tidak didukung</translation>
    </message>
    <message>
        <source>more than 99 tracks</source>
        <translation>lebih dari 99 trek</translation>
    </message>
    <message>
        <source>%1 before TRACK</source>
        <translation>%1 sebelum TRACK</translation>
    </message>
    <message>
        <source>an INDEX line needs a number and a time</source>
        <translation>baris INDEX memerlukan nomor dan waktu</translation>
    </message>
    <message>
        <source>a PREGAP line needs a time</source>
        <translation>baris PREGAP memerlukan waktu</translation>
    </message>
    <message>
        <source>not a cue sheet</source>
        <translation>bukan cue sheet</translation>
    </message>
    <message>
        <source>%1 is not a TOC file.</source>
        <translation>%1 bukan berkas TOC.</translation>
    </message>
    <message>
        <source>unbalanced }</source>
        <translation>} tanpa pasangan {</translation>
    </message>
    <message>
        <source>one disc type belongs before the first track</source>
        <translation>satu jenis cakram harus ada sebelum trek pertama</translation>
    </message>
    <message>
        <source>sub-channel mode %1 is not supported</source>
        <translation>mode subkanal %1 tidak didukung</translation>
    </message>
    <message>
        <source>the track before names no file</source>
        <translation>trek sebelumnya tidak menyebut berkas</translation>
    </message>
    <message>
        <source>each track names one file</source>
        <translation>setiap trek menyebut satu berkas</translation>
    </message>
    <message>
        <source>a file name must be quoted</source>
        <translation>nama berkas harus diberi tanda kutip</translation>
    </message>
    <message>
        <source>images in more than one data file are not supported</source>
        <translation>image dalam lebih dari satu berkas data tidak didukung</translation>
    </message>
    <message>
        <source>the name of %1 cannot be handed over</source>
        <translation>nama %1 tidak dapat diteruskan</translation>
    </message>
    <message>
        <source>%1 is not a byte offset</source>
        <translation>%1 bukan offset bita</translation>
    </message>
    <message>
        <source>%1 is not a time as mm:ss:ff</source>
        <translation>%1 bukan waktu berformat mm:ss:ff</translation>
    </message>
    <message>
        <source>the length runs past the end of the file</source>
        <translation>panjangnya melewati akhir berkas</translation>
    </message>
    <message>
        <source>unexpected %1</source>
        <translation>%1 tidak terduga</translation>
    </message>
    <message>
        <source>%1 before the first track</source>
        <translation>%1 sebelum trek pertama</translation>
    </message>
    <message>
        <source>%1 needs a time as mm:ss:ff</source>
        <translation>%1 memerlukan waktu berformat mm:ss:ff</translation>
    </message>
    <message>
        <source>not a TOC file</source>
        <translation>bukan berkas TOC</translation>
    </message>
    <message>
        <source>The path of the data file of %1 is too long.</source>
        <translation>Path berkas data %1 terlalu panjang.</translation>
    </message>
</context>
<context>
    <name>MediaOpener</name>
    <message>
        <source>Error : </source>
        <translation>Galat : </translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Berkas</translation>
    </message>
    <message>
        <source>&amp;Play Video CD</source>
        <translation>&amp;Putar Video CD</translation>
    </message>
    <message>
        <source>&amp;Open File ...</source>
        <translation>B&amp;uka Berkas ...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Tutup</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opsi</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Keluar</translation>
    </message>
    <message>
        <source>&amp;Action</source>
        <translation>&amp;Aksi</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Putar</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>&amp;Jeda</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stop</translation>
    </message>
    <message>
        <source>Pause &amp;&amp; &amp;Minimize</source>
        <translation>Jeda &amp;&amp; &amp;Minimalkan</translation>
    </message>
    <message>
        <source>&amp;Audio</source>
        <translation>A&amp;udio</translation>
    </message>
    <message>
        <source>Su&amp;btitles</source>
        <translation>Subtit&amp;le</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Mati</translation>
    </message>
    <message>
        <source>&amp;Load Subtitle File ...</source>
        <translation>M&amp;uat Berkas Subtitle ...</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Ukuran</translation>
    </message>
    <message>
        <source>&amp;Default 100%</source>
        <translation>&amp;Bawaan 100%</translation>
    </message>
    <message>
        <source>&amp;Half 50%</source>
        <translation>&amp;Setengah 50%</translation>
    </message>
    <message>
        <source>&amp;Double 200%</source>
        <translation>&amp;Ganda 200%</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Layar Penuh</translation>
    </message>
    <message>
        <source>&amp;Context Menu</source>
        <translation>&amp;Menu</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ba&amp;ntuan</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>Isi Bantuan</translation>
    </message>
    <message>
        <source>&amp;Media Player Help</source>
        <translation>Bantuan &amp;Media Player</translation>
    </message>
    <message>
        <source>&amp;About ...</source>
        <translation>&amp;Tentang ...</translation>
    </message>
    <message>
        <source>&amp;Next Chapter</source>
        <translation>Bab Ber&amp;ikutnya</translation>
    </message>
    <message>
        <source>Pre&amp;vious Chapter</source>
        <translation>Bab Sebelumn&amp;ya</translation>
    </message>
    <message>
        <source>Audio &amp;Channel</source>
        <translation>&amp;Kanal Audio</translation>
    </message>
    <message>
        <source>&amp;Stereo</source>
        <translation>&amp;Stereo</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>K&amp;iri</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>K&amp;anan</translation>
    </message>
    <message>
        <source>Ne&amp;xt Track</source>
        <translation>&amp;Trek Berikutnya</translation>
    </message>
    <message>
        <source>P&amp;revious Track</source>
        <translation>T&amp;rek Sebelumnya</translation>
    </message>
    <message>
        <source>&amp;Slower</source>
        <translation>&amp;Lebih Lambat</translation>
    </message>
    <message>
        <source>&amp;Faster</source>
        <translation>Lebih &amp;Cepat</translation>
    </message>
    <message>
        <source>&amp;Normal Speed</source>
        <translation>Kecepatan &amp;Normal</translation>
    </message>
    <message>
        <source>Pla&amp;yback Speed</source>
        <translation>Kecepata&amp;n Putar</translation>
    </message>
    <message>
        <source>&amp;Disc Menu</source>
        <translation>Menu &amp;Cakram</translation>
    </message>
    <message>
        <source>R&amp;eturn</source>
        <translation>K&amp;embali</translation>
    </message>
    <message>
        <source>De&amp;fault Choice</source>
        <translation>Pilihan &amp;Bawaan</translation>
    </message>
    <message>
        <source>A-B &amp;Loop</source>
        <translation>L&amp;oop A-B</translation>
    </message>
    <message>
        <source>Nex&amp;t Frame</source>
        <translation>M&amp;aju Satu Bingkai</translation>
    </message>
    <message>
        <source>Previ&amp;ous Frame</source>
        <translation>Mun&amp;dur Satu Bingkai</translation>
    </message>
    <message>
        <source>Take Screens&amp;hot</source>
        <translation>Ambil Tan&amp;gkapan Layar</translation>
    </message>
    <message>
        <source>Aud&amp;io Delay</source>
        <translation>Tunda Audio (&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Lebih Lambat</translation>
    </message>
    <message>
        <source>&amp;Earlier</source>
        <translation>Lebih &amp;Cepat</translation>
    </message>
    <message>
        <source>&amp;No Delay</source>
        <translation>&amp;Tanpa Tunda</translation>
    </message>
    <message>
        <source>De&amp;interlace</source>
        <translation>&amp;Deinterlace</translation>
    </message>
</context>
<context>
    <name>Module1</name>
    <message>
        <source>All Media files (*.dat;*.avi;*.qt;*.mpeg;*.mpg)</source>
        <translation>Semua berkas Media (*.dat;*.avi;*.qt;*.mpeg;*.mpg)</translation>
    </message>
    <message>
        <source>Video CD/Movie files (*.dat)</source>
        <translation>Berkas Video CD/Film (*.dat)</translation>
    </message>
    <message>
        <source>MPEG files (*.mpg;*.mpeg;*.mp3)</source>
        <translation>Berkas MPEG (*.mpg;*.mpeg;*.mp3)</translation>
    </message>
    <message>
        <source>AVI files (*.avi)</source>
        <translation>Berkas AVI (*.avi)</translation>
    </message>
    <message>
        <source>QuickTime files (*.qt)</source>
        <translation>Berkas QuickTime (*.qt)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Semua berkas (*.*)</translation>
    </message>
    <message>
        <source>Everything Orvane Player plays, disc images included</source>
        <translation>Semua yang dapat diputar Orvane Player, termasuk image cakram</translation>
    </message>
</context>
<context>
    <name>MpvAudio</name>
    <message>
        <source>There is no speed %1.</source>
        <translation>Tidak ada kecepatan %1.</translation>
    </message>
    <message>
        <source>The speed could not be changed.</source>
        <translation>Kecepatan tidak dapat diubah.</translation>
    </message>
    <message>
        <source>There is no audio channel %1.</source>
        <translation>Tidak ada kanal audio %1.</translation>
    </message>
    <message>
        <source>The audio channel could not be chosen.</source>
        <translation>Kanal audio tidak dapat dipilih.</translation>
    </message>
    <message>
        <source>No audio output device could be opened; the sound is off.</source>
        <translation>Tidak ada perangkat keluaran audio yang dapat dibuka; suara mati.</translation>
    </message>
</context>
<context>
    <name>MpvControls</name>
    <message>
        <source>No media is open.</source>
        <translation>Tidak ada media yang terbuka.</translation>
    </message>
    <message>
        <source>The loop could not be set.</source>
        <translation>Loop tidak dapat diatur.</translation>
    </message>
    <message>
        <source>There is no delay %1.</source>
        <translation>Tidak ada tunda %1.</translation>
    </message>
    <message>
        <source>The audio delay could not be changed.</source>
        <translation>Tunda audio tidak dapat diubah.</translation>
    </message>
    <message>
        <source>Deinterlacing could not be changed.</source>
        <translation>Deinterlace tidak dapat diubah.</translation>
    </message>
</context>
<context>
    <name>MpvEngine</name>
    <message>
        <source>its format is not recognised or the file is damaged.</source>
        <translation>formatnya tidak dikenali atau berkasnya rusak.</translation>
    </message>
    <message>
        <source>it could not be read.</source>
        <translation>berkas tidak dapat dibaca.</translation>
    </message>
    <message>
        <source>no audio output device could be opened.</source>
        <translation>tidak ada perangkat keluaran audio yang dapat dibuka.</translation>
    </message>
    <message>
        <source>its picture could not be shown.</source>
        <translation>gambarnya tidak dapat ditampilkan.</translation>
    </message>
    <message>
        <source>it holds no sound or picture that can be decoded.</source>
        <translation>berkas tidak berisi suara atau gambar yang dapat didekode.</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Layar Penuh</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; could not be played: %2</source>
        <translation>Berkas &apos;%1&apos; tidak dapat diputar: %2</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; cannot be played: it needs a decoder that is not installed (%2).</source>
        <translation>Berkas &apos;%1&apos; tidak dapat diputar: berkas memerlukan dekoder yang tidak terpasang (%2).</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>Tidak ada nama berkas yang diberikan.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; could not be opened.</source>
        <translation>Berkas &apos;%1&apos; tidak dapat dibuka.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; did not open within %2 seconds.</source>
        <translation>Berkas &apos;%1&apos; tidak terbuka dalam %2 detik.</translation>
    </message>
    <message>
        <source>No media is open.</source>
        <translation>Tidak ada media yang terbuka.</translation>
    </message>
    <message>
        <source>The display size %1 is not one of 0 to 3.</source>
        <translation>Ukuran tampilan %1 bukan salah satu dari 0 sampai 3.</translation>
    </message>
    <message>
        <source>The video border must be 0 to 1000 pixels, not %1.</source>
        <translation>Bingkai video harus 0 sampai 1000 piksel, bukan %1.</translation>
    </message>
    <message>
        <source>There is no dialog number %1.</source>
        <translation>Tidak ada dialog nomor %1.</translation>
    </message>
    <message>
        <source>There is no missing codec number %1.</source>
        <translation>Tidak ada kodek hilang nomor %1.</translation>
    </message>
    <message>
        <source>The film plays without it.</source>
        <translation>Film tetap diputar tanpanya.</translation>
    </message>
    <message>
        <source>unrecognized file format</source>
        <translation>format berkas tidak dikenali</translation>
    </message>
    <message>
        <source>loading failed</source>
        <translation>gagal memuat</translation>
    </message>
    <message>
        <source>audio output initialization failed</source>
        <translation>inisialisasi keluaran audio gagal</translation>
    </message>
    <message>
        <source>video output initialization failed</source>
        <translation>inisialisasi keluaran video gagal</translation>
    </message>
    <message>
        <source>no audio or video data played</source>
        <translation>tidak ada data audio atau video yang diputar</translation>
    </message>
    <message>
        <source>missing codec</source>
        <translation>kodek tidak ada</translation>
    </message>
    <message>
        <source>timeout</source>
        <translation>waktu habis</translation>
    </message>
</context>
<context>
    <name>MpvSession</name>
    <message>
        <source>The media engine (libmpv) could not be started.</source>
        <translation>Mesin media (libmpv) tidak dapat dijalankan.</translation>
    </message>
</context>
<context>
    <name>MpvTracks</name>
    <message>
        <source>There are no tracks of the kind &apos;%1&apos;.</source>
        <translation>Tidak ada trek berjenis &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>There is no subtitle track %1.</source>
        <translation>Tidak ada trek subtitle %1.</translation>
    </message>
    <message>
        <source>There is no sound track %1.</source>
        <translation>Tidak ada trek suara %1.</translation>
    </message>
    <message>
        <source>The track could not be chosen.</source>
        <translation>Trek tidak dapat dipilih.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; holds no subtitles that can be read.</source>
        <translation>Berkas &apos;%1&apos; tidak berisi subtitle yang dapat dibaca.</translation>
    </message>
</context>
<context>
    <name>NeroImage</name>
    <message>
        <source>damaged Nero image: </source>
        <translation>image Nero rusak: </translation>
    </message>
    <message>
        <source>more than one track table</source>
        <translation>lebih dari satu tabel trek</translation>
    </message>
    <message>
        <source>the %1 table holds no track</source>
        <translation>tabel %1 tidak berisi trek</translation>
    </message>
    <message>
        <source>the %1 table holds %2 tracks; a disc holds at most %3</source>
        <translation>tabel %1 berisi %2 trek; satu cakram berisi paling banyak %3</translation>
    </message>
    <message>
        <source>track %1 lies past the end of the data (bytes %2 to %3 of %4)</source>
        <translation>trek %1 berada melewati akhir data (bita %2 sampai %3 dari %4)</translation>
    </message>
    <message>
        <source>the %1 table of %2 bytes is not made of %3-byte entries</source>
        <translation>tabel %1 sebesar %2 bita tidak terdiri atas entri %3 bita</translation>
    </message>
    <message>
        <source>track %1 has the unknown mode %2</source>
        <translation>trek %1 memiliki mode %2 yang tidak dikenal</translation>
    </message>
    <message>
        <source>track %1 is not made of whole sectors</source>
        <translation>trek %1 tidak terdiri atas sektor utuh</translation>
    </message>
    <message>
        <source>track %1 lies past 4 GiB</source>
        <translation>trek %1 berada melewati 4 GiB</translation>
    </message>
    <message>
        <source>the %1 table of %2 bytes is not made of 8-byte entries</source>
        <translation>tabel %1 sebesar %2 bita tidak terdiri atas entri 8 bita</translation>
    </message>
    <message>
        <source>the CUEX table holds an odd number of entries</source>
        <translation>tabel CUEX berisi entri berjumlah ganjil</translation>
    </message>
    <message>
        <source>track %1 gives its address in a form that cannot be read</source>
        <translation>trek %1 memberi alamatnya dalam bentuk yang tidak dapat dibaca</translation>
    </message>
    <message>
        <source>track %1 has no sectors</source>
        <translation>trek %1 tidak memiliki sektor</translation>
    </message>
    <message>
        <source>more than one DAO chunk</source>
        <translation>lebih dari satu chunk DAO</translation>
    </message>
    <message>
        <source>the %1 chunk of %2 bytes is shorter than its %3 tracks</source>
        <translation>chunk %1 sebesar %2 bita lebih pendek dari %3 treknya</translation>
    </message>
    <message>
        <source>the file is too short</source>
        <translation>berkas terlalu pendek</translation>
    </message>
    <message>
        <source>no NERO or NER5 footer at its end</source>
        <translation>tidak ada footer NERO atau NER5 di akhir berkas</translation>
    </message>
    <message>
        <source>the footer points past the end of the file</source>
        <translation>footer menunjuk melewati akhir berkas</translation>
    </message>
    <message>
        <source>the footer&apos;s chunks take %1 bytes; at most %2 are read</source>
        <translation>chunk footer memakai %1 bita; paling banyak %2 yang dibaca</translation>
    </message>
    <message>
        <source>the chunks end without END!</source>
        <translation>chunk berakhir tanpa END!</translation>
    </message>
    <message>
        <source>the %1 chunk of %2 bytes runs past the footer</source>
        <translation>chunk %1 sebesar %2 bita melewati footer</translation>
    </message>
    <message>
        <source>the %1 chunk is too short</source>
        <translation>chunk %1 terlalu pendek</translation>
    </message>
    <message>
        <source>CD-TEXT in a Nero image is not supported</source>
        <translation>CD-TEXT dalam image Nero tidak didukung</translation>
    </message>
    <message>
        <source>a footer mark among the chunks</source>
        <translation>ada tanda footer di antara chunk</translation>
    </message>
    <message>
        <source>no track table</source>
        <translation>tidak ada tabel trek</translation>
    </message>
</context>
<context>
    <name>OnScreenNotes</name>
    <message>
        <source>Mute</source>
        <translation>Bisu</translation>
    </message>
    <message>
        <source>Volume %1 %</source>
        <translation>Volume %1 %</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Chapter %1 / %2</source>
        <translation>Bab %1 / %2</translation>
    </message>
    <message>
        <source>Track %1 / %2</source>
        <translation>Trek %1 / %2</translation>
    </message>
    <message>
        <source>Left channel</source>
        <translation>Kanal kiri</translation>
    </message>
    <message>
        <source>Right channel</source>
        <translation>Kanal kanan</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>Speed %1x</source>
        <translation>Kecepatan %1x</translation>
    </message>
    <message>
        <source>A-B loop off</source>
        <translation>Loop A-B mati</translation>
    </message>
    <message>
        <source>Loop from A %1</source>
        <translation>Loop dari A %1</translation>
    </message>
    <message>
        <source>Loop A %1 to B %2</source>
        <translation>Loop A %1 sampai B %2</translation>
    </message>
    <message>
        <source>Audio delay %1 ms</source>
        <translation>Tunda audio %1 md</translation>
    </message>
    <message>
        <source>Deinterlacing on</source>
        <translation>Deinterlace aktif</translation>
    </message>
    <message>
        <source>Deinterlacing off</source>
        <translation>Deinterlace mati</translation>
    </message>
    <message>
        <source>Screenshot saved: %1</source>
        <translation>Tangkapan layar disimpan: %1</translation>
    </message>
    <message>
        <source>The screenshot could not be saved to %1.</source>
        <translation>Tangkapan layar tidak dapat disimpan ke %1.</translation>
    </message>
</context>
<context>
    <name>PbcNavigator</name>
    <message>
        <source>The disc&apos;s menu lists lead round in a loop without playing anything or waiting (at byte %1 of %2).</source>
        <translation>Daftar menu cakram berputar terus tanpa memutar atau menunggu apa pun (pada bita %1 dari %2).</translation>
    </message>
</context>
<context>
    <name>PlaybackControl</name>
    <message>
        <source>The disc has no %1.</source>
        <translation>Cakram tidak memiliki %1.</translation>
    </message>
    <message>
        <source>track %1</source>
        <translation>trek %1</translation>
    </message>
    <message>
        <source>entry point %1</source>
        <translation>titik masuk %1</translation>
    </message>
    <message>
        <source>segment item %1</source>
        <translation>item segmen %1</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>tidak ada</translation>
    </message>
    <message>
        <source>lies past the end of the file (%1 bytes)</source>
        <translation>berada melewati akhir berkas (%1 bita)</translation>
    </message>
    <message>
        <source>is cut short: it needs %1 bytes, the file ends after %2</source>
        <translation>terpotong: memerlukan %1 bita, berkas berakhir setelah %2</translation>
    </message>
    <message>
        <source>is of no known kind (type %1)</source>
        <translation>berjenis tidak dikenal (jenis %1)</translation>
    </message>
    <message>
        <source>The disc&apos;s %1 is cut short (%2 bytes).</source>
        <translation>%1 cakram terpotong (%2 bita).</translation>
    </message>
    <message>
        <source>The disc&apos;s %1 is not a Video CD&apos;s.</source>
        <translation>%1 cakram bukan milik Video CD.</translation>
    </message>
    <message>
        <source>The disc&apos;s %1 gives no offset multiplier.</source>
        <translation>%1 cakram tidak memberi pengali offset.</translation>
    </message>
    <message>
        <source>The disc&apos;s %1 is empty.</source>
        <translation>%1 cakram kosong.</translation>
    </message>
    <message>
        <source>The disc&apos;s %1 names no first list.</source>
        <translation>%1 cakram tidak menyebut daftar pertama.</translation>
    </message>
    <message>
        <source>The disc&apos;s menu list at byte %1 of %2 %3.</source>
        <translation>Daftar menu cakram pada bita %1 dari %2 %3.</translation>
    </message>
    <message>
        <source>The disc&apos;s %1 has no list %2.</source>
        <translation>%1 cakram tidak memiliki daftar %2.</translation>
    </message>
    <message>
        <source>The disc&apos;s %1 has no entry point %2.</source>
        <translation>%1 cakram tidak memiliki titik masuk %2.</translation>
    </message>
</context>
<context>
    <name>PreferenceSaver</name>
    <message>
        <source>The preferences could not be saved: another program is using the preferences file.</source>
        <translation>Preferensi tidak dapat disimpan: program lain sedang memakai berkas preferensi.</translation>
    </message>
    <message>
        <source>The preferences file </source>
        <translation>Berkas preferensi </translation>
    </message>
    <message>
        <source> is in use by another program. The preferences stay in force until the player is closed; press Ok in the Options again to save them.</source>
        <translation> sedang dipakai program lain. Preferensi tetap berlaku sampai pemutar ditutup; tekan OK di Opsi sekali lagi untuk menyimpannya.</translation>
    </message>
    <message>
        <source>The preferences could not be saved: the preferences file cannot be written.</source>
        <translation>Preferensi tidak dapat disimpan: berkas preferensi tidak dapat ditulis.</translation>
    </message>
    <message>
        <source>The preferences file %1 cannot be written: the disk may be full or read-only, or the file may not be writable. The preferences stay in force until the player is closed.</source>
        <translation>Berkas preferensi %1 tidak dapat ditulis: disk mungkin penuh atau hanya-baca, atau berkas tidak boleh ditulis. Preferensi tetap berlaku sampai pemutar ditutup.</translation>
    </message>
</context>
<context>
    <name>RecentFiles</name>
    <message>
        <source>The file &apos;%1&apos; could not be found ...!</source>
        <translation>Berkas &apos;%1&apos; tidak ditemukan ...!</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 bukan berkas biasa.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Tidak dapat membuka %1: %2</translation>
    </message>
    <message>
        <source>Cannot read %1%2</source>
        <translation>Tidak dapat membaca %1%2</translation>
    </message>
    <message>
        <source>: it ends early</source>
        <translation>: berkas berakhir terlalu awal</translation>
    </message>
    <message>
        <source>%1 is missing.</source>
        <translation>%1 tidak ada.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 tidak dapat dibaca: %2</translation>
    </message>
</context>
<context>
    <name>RemoteControl</name>
    <message>
        <source>Track %1</source>
        <translation>Trek %1</translation>
    </message>
</context>
<context>
    <name>ResumeKeeper</name>
    <message>
        <source>Resumed at %1</source>
        <translation>Dilanjutkan dari %1</translation>
    </message>
    <message>
        <source>Home plays it from the beginning.</source>
        <translation>Home memutarnya dari awal.</translation>
    </message>
</context>
<context>
    <name>StripInteraction</name>
    <message>
        <source>More Tracks Found : %1 </source>
        <translation>Trek Lain Ditemukan : %1 </translation>
    </message>
</context>
<context>
    <name>TrackMenus</name>
    <message>
        <source>Track %1</source>
        <translation>Trek %1</translation>
    </message>
    <message>
        <source>Load Subtitle File</source>
        <translation>Muat Berkas Subtitle</translation>
    </message>
    <message>
        <source>Subtitles (*.srt *.ass *.ssa *.vtt *.sub)</source>
        <translation>Subtitle (*.srt *.ass *.ssa *.vtt *.sub)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Semua berkas (*)</translation>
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
        <translation> Daftar trek lainnya ...</translation>
    </message>
    <message>
        <source>No Drive Selected to play ...!</source>
        <translation>Tidak ada drive yang dipilih untuk diputar ...!</translation>
    </message>
    <message>
        <source>No files found to play or CD is not a video CD ...!</source>
        <translation>Tidak ditemukan berkas untuk diputar atau CD bukan Video CD ...!</translation>
    </message>
    <message>
        <source>No files found to play at drive %1, please click &apos;Open File&apos; menu ...</source>
        <translation>Tidak ditemukan berkas untuk diputar di drive %1, silakan klik menu &apos;Buka Berkas&apos; ...</translation>
    </message>
    <message>
        <source>Error while accessing the drive %1!</source>
        <translation>Galat saat mengakses drive %1!</translation>
    </message>
    <message>
        <source>Do you want to disable AutoPlay on Start ?</source>
        <translation>Matikan Putar Otomatis saat Mulai?</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>Trek %1</translation>
    </message>
    <message>
        <source>Track %1, %2 MB</source>
        <translation>Trek %1, %2 MB</translation>
    </message>
    <message>
        <source>More tracks</source>
        <translation>Trek lainnya</translation>
    </message>
</context>
<context>
    <name>TrackStrip</name>
    <message>
        <source> Play List </source>
        <translation> Daftar Putar </translation>
    </message>
</context>
<context>
    <name>codec_probe</name>
    <message>
        <source>format tag 0x%1</source>
        <translation>tag format 0x%1</translation>
    </message>
    <message>
        <source>%1 video decoder</source>
        <translation>Dekoder video %1</translation>
    </message>
    <message>
        <source>%1 audio decoder</source>
        <translation>Dekoder audio %1</translation>
    </message>
    <message>
        <source>Video decoder for an unknown format</source>
        <translation>Dekoder video untuk format yang tidak dikenal</translation>
    </message>
    <message>
        <source>Audio decoder for an unknown format</source>
        <translation>Dekoder audio untuk format yang tidak dikenal</translation>
    </message>
    <message>
        <source>Video decoder for %1</source>
        <translation>Dekoder video untuk %1</translation>
    </message>
    <message>
        <source>Audio decoder for %1</source>
        <translation>Dekoder audio untuk %1</translation>
    </message>
    <message>
        <source>Video decoder for &apos;%1&apos;</source>
        <translation>Dekoder video untuk &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Audio decoder for &apos;%1&apos;</source>
        <translation>Dekoder audio untuk &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Informasi Sistem Tidak Tersedia Saat Ini</translation>
    </message>
    <message>
        <source>© 2024 The Orvane team</source>
        <translation>© 2024 Tim Orvane</translation>
    </message>
    <message>
        <source>Made in Leeds, England</source>
        <translation>Dibuat di Leeds, Inggris</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Info &amp;Sistem...</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t show About window when Orvane starts.</source>
        <translation>&amp;Jangan tampilkan jendela Tentang saat Orvane dimulai.</translation>
    </message>
    <message>
        <source> is free to use and to share unchanged. It plays Video CDs, disc images and media files; the discs and codecs you play keep their own licences.</source>
        <translation> bebas dipakai dan dibagikan tanpa diubah. Program ini memutar Video CD, image cakram, dan berkas media; cakram dan kodek yang Anda putar tetap memakai lisensinya sendiri.</translation>
    </message>
    <message>
        <source>This program comes with no warranty. Its authors are not liable for any loss or damage arising from its use.</source>
        <translation>Program ini tidak disertai jaminan apa pun. Pembuatnya tidak bertanggung jawab atas kerugian atau kerusakan apa pun akibat penggunaannya.</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versi %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>frmCodecList</name>
    <message>
        <source> : Download Codec</source>
        <translation> : Unduh Kodek</translation>
    </message>
    <message>
        <source>Following is the list of CODECs (Media Driver Files), you need to download and install from the listed download locations, in order to play this type of media.</source>
        <translation>Berikut daftar KODEK (Berkas Driver Media) yang perlu Anda unduh dan pasang dari lokasi unduhan yang tercantum agar dapat memutar media jenis ini.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Tutup</translation>
    </message>
    <message>
        <source>To play this file your system needs the following codecs to be installed : </source>
        <translation>Untuk memutar berkas ini, sistem Anda perlu memasang kodek berikut : </translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source> : Options</source>
        <translation> : Opsi</translation>
    </message>
    <message>
        <source>By default use this Drive to play media :</source>
        <translation>Gunakan drive ini untuk memutar media :</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Batal</translation>
    </message>
    <message>
        <source>&amp;AutoPlay On Start</source>
        <translation>&amp;Putar Otomatis saat Mulai</translation>
    </message>
    <message>
        <source>&amp;Continous Tracks/Fles Play</source>
        <translation>Putar Trek/Berkas &amp;Bersambung</translation>
    </message>
    <message>
        <source>&amp;Play Loop</source>
        <translation>Putar &amp;Berulang</translation>
    </message>
    <message>
        <source>&amp;Resume where playback was left</source>
        <translation>&amp;Lanjutkan dari posisi terakhir</translation>
    </message>
</context>
<context>
    <name>localmedia</name>
    <message>
        <source>The file &apos;%1&apos; does not exist.</source>
        <translation>Berkas &apos;%1&apos; tidak ada.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a folder, not a file.</source>
        <translation>&apos;%1&apos; adalah folder, bukan berkas.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an ordinary file (a pipe, a device or a socket) and cannot be played.</source>
        <translation>&apos;%1&apos; bukan berkas biasa (melainkan pipe, perangkat, atau soket) dan tidak dapat diputar.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; cannot be read.</source>
        <translation>Berkas &apos;%1&apos; tidak dapat dibaca.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; is too large for a subtitle file (%2 MB; subtitle files are smaller than %3 MB).</source>
        <translation>Berkas &apos;%1&apos; terlalu besar untuk berkas subtitle (%2 MB; berkas subtitle lebih kecil dari %3 MB).</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; is no subtitle file: it holds a line longer than %2 kB.</source>
        <translation>Berkas &apos;%1&apos; bukan berkas subtitle: berkas berisi baris yang lebih panjang dari %2 kB.</translation>
    </message>
</context>
</TS>
