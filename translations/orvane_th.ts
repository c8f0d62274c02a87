<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th">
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
        <translation>วิธีใช้: orvane-player [--] [ไฟล์ | URL]...
เล่นวีซีดี อิมเมจวีซีดี หรือไฟล์สื่อ

  ไฟล์, URL      ไฟล์ที่จะเล่น ถ้าให้หลายไฟล์ จะเล่นไฟล์แรกที่มีอยู่
                 (พาธที่มีช่องว่างไม่ต้องใส่เครื่องหมายคำพูด)
  --             อาร์กิวเมนต์ทุกตัวหลังจากนี้เป็นไฟล์ แม้จะขึ้นต้น
                 ด้วย &apos;-&apos;
  -h, --help     แสดงวิธีใช้นี้แล้วออก
      --version  แสดงรุ่นแล้วออก

ถ้าไม่ระบุไฟล์ โปรแกรมจะแสดงไดรฟ์วีซีดีที่เลือกไว้ใน
ไฟล์ &gt; ตัวเลือก
</translation>
    </message>
</context>
<context>
    <name>ControlBar</name>
    <message>
        <source>Stop</source>
        <translation>หยุด</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>ตำแหน่ง</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>เวลา</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>ระดับเสียง</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>หยุดชั่วคราว</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>เล่น</translation>
    </message>
    <message>
        <source>Volume (muted)</source>
        <translation>ระดับเสียง (ปิดเสียง)</translation>
    </message>
</context>
<context>
    <name>DiscMenuPlayer</name>
    <message>
        <source>Error : </source>
        <translation>ข้อผิดพลาด : </translation>
    </message>
    <message>
        <source>The disc has no %1 for its menus.</source>
        <translation>แผ่นดิสก์ไม่มี %1 สำหรับเมนูของแผ่น</translation>
    </message>
</context>
<context>
    <name>DiscPaths</name>
    <message>
        <source>Path not found: %1</source>
        <translation>ไม่พบพาธ: %1</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>ไม่พบไฟล์: %1</translation>
    </message>
</context>
<context>
    <name>DiscReader</name>
    <message>
        <source>%1 is neither a disc drive nor a disc image.</source>
        <translation>%1 ไม่ใช่ทั้งไดรฟ์ดิสก์และอิมเมจดิสก์</translation>
    </message>
    <message>
        <source>no ISO 9660 file system</source>
        <translation>ไม่มีระบบไฟล์ ISO 9660</translation>
    </message>
    <message>
        <source>damaged folder %1</source>
        <translation>โฟลเดอร์ %1 เสียหาย</translation>
    </message>
    <message>
        <source>libcdio found it inconsistent: %1</source>
        <translation>libcdio พบว่าข้อมูลไม่สอดคล้องกัน: %1</translation>
    </message>
    <message>
        <source>The device is not ready.</source>
        <translation>อุปกรณ์ยังไม่พร้อม</translation>
    </message>
    <message>
        <source>The disc image %1 cannot be read</source>
        <translation>ไม่สามารถอ่านอิมเมจดิสก์ %1</translation>
    </message>
    <message>
        <source>Cannot make a temporary folder: %1</source>
        <translation>ไม่สามารถสร้างโฟลเดอร์ชั่วคราว: %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>ไม่สามารถเขียน %1: %2</translation>
    </message>
    <message>
        <source>Cannot link %1 for reading.</source>
        <translation>ไม่สามารถสร้างลิงก์ไปยัง %1 เพื่ออ่าน</translation>
    </message>
    <message>
        <source>The disc image %1</source>
        <translation>อิมเมจดิสก์ %1</translation>
    </message>
    <message>
        <source>There is no cue sheet beside %1.</source>
        <translation>ไม่มีไฟล์ cue อยู่ข้าง %1</translation>
    </message>
    <message>
        <source>folder %1</source>
        <translation>โฟลเดอร์ %1</translation>
    </message>
    <message>
        <source>sector %1 lies past the end of the disc</source>
        <translation>เซกเตอร์ %1 อยู่เลยท้ายแผ่นดิสก์</translation>
    </message>
    <message>
        <source>sector %1</source>
        <translation>เซกเตอร์ %1</translation>
    </message>
    <message>
        <source>There is no folder %1 on %2.</source>
        <translation>ไม่มีโฟลเดอร์ %1 ใน %2</translation>
    </message>
    <message>
        <source>There is no file %1 on %2.</source>
        <translation>ไม่มีไฟล์ %1 ใน %2</translation>
    </message>
    <message>
        <source>The file %1 on %2 is larger than %3 bytes.</source>
        <translation>ไฟล์ %1 ใน %2 ใหญ่กว่า %3 ไบต์</translation>
    </message>
    <message>
        <source>Invalid read of a disc file.</source>
        <translation>การอ่านไฟล์บนแผ่นดิสก์ไม่ถูกต้อง</translation>
    </message>
</context>
<context>
    <name>DriveProbe</name>
    <message>
        <source>&amp;Play Video CD</source>
        <translation>เล่นวีซีดี(&amp;P)</translation>
    </message>
    <message>
        <source>No CD-Drive found...</source>
        <translation>ไม่พบไดรฟ์ซีดี...</translation>
    </message>
    <message>
        <source>The CD device gave an answer that is not true or false: </source>
        <translation>อุปกรณ์ซีดีตอบค่าที่ไม่ใช่จริงหรือเท็จ: </translation>
    </message>
    <message>
        <source>No CD is present or unable to access the Drive.</source>
        <translation>ไม่มีแผ่นซีดีหรือไม่สามารถเข้าถึงไดรฟ์ได้</translation>
    </message>
    <message>
        <source>CD is already in use by some other application.</source>
        <translation>แผ่นซีดีกำลังถูกใช้งานโดยโปรแกรมอื่น</translation>
    </message>
    <message>
        <source>Error accessing CD. </source>
        <translation>เกิดข้อผิดพลาดในการเข้าถึงซีดี </translation>
    </message>
    <message>
        <source>The disc image %1 holds no Video CD (no MPEGAV, MPEGSAV or MPEG2 folder).</source>
        <translation>อิมเมจดิสก์ %1 ไม่มีวีซีดี (ไม่มีโฟลเดอร์ MPEGAV, MPEGSAV หรือ MPEG2)</translation>
    </message>
</context>
<context>
    <name>EngineChrome</name>
    <message>
        <source>Opening...</source>
        <translation>กำลังเปิด...</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>พร้อม</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>กำลังเล่น</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>หยุดชั่วคราว</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>หยุดแล้ว</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>เล่น(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>หยุด(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Default Size</source>
        <translation>ขนาดปกติ(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Half Size</source>
        <translation>ครึ่งขนาด(&amp;H)</translation>
    </message>
    <message>
        <source>D&amp;ouble Size</source>
        <translation>สองเท่า(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>เต็มจอ(&amp;F)</translation>
    </message>
    <message>
        <source>P&amp;roperties...</source>
        <translation>คุณสมบัติ(&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>หยุดชั่วคราว(&amp;P)</translation>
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
        <translation>วิธีใช้ Media Player

ปุ่มบนภาพ
Space: เล่นหรือหยุดชั่วคราว
ลูกศรซ้าย / ขวา: ถอยหลังหรือเดินหน้า %1 วินาที
Esc หรือดับเบิลคลิก: ออกจากโหมดเต็มจอ
คลิกขวา: เมนู

%2 (client API %3)
FFmpeg %4</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>คุณสมบัติ</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>ไฟล์: %1</translation>
    </message>
    <message>
        <source>Picture: %1 x %2</source>
        <translation>ภาพ: %1 x %2</translation>
    </message>
    <message>
        <source>Video codec: %1</source>
        <translation>ตัวแปลงสัญญาณวิดีโอ: %1</translation>
    </message>
    <message>
        <source>Audio codec: %1</source>
        <translation>ตัวแปลงสัญญาณเสียง: %1</translation>
    </message>
    <message>
        <source>Length: %1</source>
        <translation>ความยาว: %1</translation>
    </message>
</context>
<context>
    <name>EntryPoints</name>
    <message>
        <source>The disc&apos;s list of entry points is damaged: %1.</source>
        <translation>รายการจุดเข้าของแผ่นดิสก์เสียหาย: %1</translation>
    </message>
    <message>
        <source>a number is not decimal</source>
        <translation>มีตัวเลขที่ไม่ใช่เลขฐานสิบ</translation>
    </message>
    <message>
        <source>it does not begin with ENTRYVCD or ENTRYSVD</source>
        <translation>รายการไม่ได้ขึ้นต้นด้วย ENTRYVCD หรือ ENTRYSVD</translation>
    </message>
    <message>
        <source>it counts %1 entries, more than %2</source>
        <translation>รายการระบุ %1 รายการย่อย มากกว่า %2</translation>
    </message>
    <message>
        <source>it ends before its %1 entries</source>
        <translation>รายการจบก่อนครบ %1 รายการย่อย</translation>
    </message>
    <message>
        <source>entry %1 has no valid address</source>
        <translation>รายการย่อย %1 ไม่มีที่อยู่ที่ถูกต้อง</translation>
    </message>
    <message>
        <source>entry %1 lies outside the tracks</source>
        <translation>รายการย่อย %1 อยู่นอกแทร็ก</translation>
    </message>
</context>
<context>
    <name>ErrorReporter</name>
    <message>
        <source>Error : </source>
        <translation>ข้อผิดพลาด : </translation>
    </message>
    <message>
        <source> :: Download URL = </source>
        <translation> :: URL ดาวน์โหลด = </translation>
    </message>
    <message>
        <source>Warning : </source>
        <translation>คำเตือน : </translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Error : </source>
        <translation>ข้อผิดพลาด : </translation>
    </message>
    <message>
        <source>Could not find the file &apos;%1&apos; ...!</source>
        <translation>ไม่พบไฟล์ &apos;%1&apos; ...!</translation>
    </message>
    <message>
        <source>Select a media file ...</source>
        <translation>เลือกไฟล์สื่อ ...</translation>
    </message>
    <message>
        <source>Playing a video</source>
        <translation>กำลังเล่นวิดีโอ</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>More CD Tracks List</source>
        <translation>รายการแทร็กซีดีเพิ่มเติม</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>ตกลง(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>ยกเลิก(&amp;C)</translation>
    </message>
</context>
<context>
    <name>GlFrames</name>
    <message>
        <source>The picture cannot be drawn with OpenGL here.</source>
        <translation>ไม่สามารถวาดภาพด้วย OpenGL ที่นี่</translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>The help file &apos;%1&apos; could not be shown: no web browser or other program to show it was found.</source>
        <translation>ไม่สามารถแสดงไฟล์วิธีใช้ &apos;%1&apos;: ไม่พบเว็บเบราว์เซอร์หรือโปรแกรมอื่นที่จะแสดงไฟล์นี้</translation>
    </message>
</context>
<context>
    <name>ImageSheets</name>
    <message>
        <source>unterminated quoted name</source>
        <translation>ชื่อในเครื่องหมายคำพูดไม่มีเครื่องหมายปิด</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; named in %2</source>
        <translation>ไฟล์ &quot;%1&quot; ที่ระบุใน %2</translation>
    </message>
    <message>
        <source> is missing.</source>
        <translation> ไม่มีอยู่</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1 บรรทัด %2: %3</translation>
    </message>
    <message>
        <source>%1 is not a cue sheet.</source>
        <translation>%1 ไม่ใช่ไฟล์ cue</translation>
    </message>
    <message>
        <source>only one data file is supported</source>
        <translation>รองรับไฟล์ข้อมูลเพียงไฟล์เดียว</translation>
    </message>
    <message>
        <source>FILE after TRACK</source>
        <translation>FILE อยู่หลัง TRACK</translation>
    </message>
    <message>
        <source>a FILE line needs a name and a type</source>
        <translation>บรรทัด FILE ต้องมีชื่อและชนิด</translation>
    </message>
    <message>
        <source>file type %1 is not supported</source>
        <translation>ไม่รองรับไฟล์ชนิด %1</translation>
    </message>
    <message>
        <source>TRACK before FILE</source>
        <translation>TRACK อยู่ก่อน FILE</translation>
    </message>
    <message>
        <source>a TRACK line needs a number and a mode</source>
        <translation>บรรทัด TRACK ต้องมีหมายเลขและโหมด</translation>
    </message>
    <message>
        <source>track mode %1 is not supported</source>
        <translation>ไม่รองรับแทร็กโหมด %1</translation>
    </message>
    <message>
        <source>more than 99 tracks</source>
        <translation>มีแทร็กมากกว่า 99 แทร็ก</translation>
    </message>
    <message>
        <source>%1 before TRACK</source>
        <translation>%1 อยู่ก่อน TRACK</translation>
    </message>
    <message>
        <source>an INDEX line needs a number and a time</source>
        <translation>บรรทัด INDEX ต้องมีหมายเลขและเวลา</translation>
    </message>
    <message>
        <source>a PREGAP line needs a time</source>
        <translation>บรรทัด PREGAP ต้องมีเวลา</translation>
    </message>
    <message>
        <source>not a cue sheet</source>
        <translation>ไม่ใช่ไฟล์ cue</translation>
    </message>
    <message>
        <source>%1 is not a TOC file.</source>
        <translation>%1 ไม่ใช่ไฟล์ TOC</translation>
    </message>
    <message>
        <source>unbalanced }</source>
        <translation>} ไม่มี { คู่กัน</translation>
    </message>
    <message>
        <source>one disc type belongs before the first track</source>
        <translation>ต้องมีชนิดแผ่นดิสก์หนึ่งชนิดก่อนแทร็กแรก</translation>
    </message>
    <message>
        <source>sub-channel mode %1 is not supported</source>
        <translation>ไม่รองรับโหมดช่องย่อย %1</translation>
    </message>
    <message>
        <source>the track before names no file</source>
        <translation>แทร็กก่อนหน้าไม่ได้ระบุไฟล์</translation>
    </message>
    <message>
        <source>each track names one file</source>
        <translation>แต่ละแทร็กระบุได้ไฟล์เดียว</translation>
    </message>
    <message>
        <source>a file name must be quoted</source>
        <translation>ชื่อไฟล์ต้องอยู่ในเครื่องหมายคำพูด</translation>
    </message>
    <message>
        <source>images in more than one data file are not supported</source>
        <translation>ไม่รองรับอิมเมจที่แยกเป็นไฟล์ข้อมูลหลายไฟล์</translation>
    </message>
    <message>
        <source>the name of %1 cannot be handed over</source>
        <translation>ไม่สามารถส่งต่อชื่อของ %1</translation>
    </message>
    <message>
        <source>%1 is not a byte offset</source>
        <translation>%1 ไม่ใช่ออฟเซ็ตแบบไบต์</translation>
    </message>
    <message>
        <source>%1 is not a time as mm:ss:ff</source>
        <translation>%1 ไม่ใช่เวลาในรูปแบบ mm:ss:ff</translation>
    </message>
    <message>
        <source>the length runs past the end of the file</source>
        <translation>ความยาวเลยท้ายไฟล์</translation>
    </message>
    <message>
        <source>unexpected %1</source>
        <translation>พบ %1 โดยไม่คาดคิด</translation>
    </message>
    <message>
        <source>%1 before the first track</source>
        <translation>%1 อยู่ก่อนแทร็กแรก</translation>
    </message>
    <message>
        <source>%1 needs a time as mm:ss:ff</source>
        <translation>%1 ต้องมีเวลาในรูปแบบ mm:ss:ff</translation>
    </message>
    <message>
        <source>not a TOC file</source>
        <translation>ไม่ใช่ไฟล์ TOC</translation>
    </message>
    <message>
        <source>The path of the data file of %1 is too long.</source>
        <translation>พาธของไฟล์ข้อมูลของ %1 ยาวเกินไป</translation>
    </message>
</context>
<context>
    <name>MediaOpener</name>
    <message>
        <source>Error : </source>
        <translation>ข้อผิดพลาด : </translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>ไฟล์(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Play Video CD</source>
        <translation>เล่นวีซีดี(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Open File ...</source>
        <translation>เปิดไฟล์(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>ปิด(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>ตัวเลือก(&amp;O)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>ออก(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Action</source>
        <translation>เล่น(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>เล่น(&amp;P)</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>หยุดชั่วคราว(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>หยุด(&amp;S)</translation>
    </message>
    <message>
        <source>Pause &amp;&amp; &amp;Minimize</source>
        <translation>หยุดชั่วคราวและย่อหน้าต่าง(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Audio</source>
        <translation>เสียง(&amp;A)</translation>
    </message>
    <message>
        <source>Su&amp;btitles</source>
        <translation>คำบรรยาย(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>ปิด(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Load Subtitle File ...</source>
        <translation>โหลดไฟล์คำบรรยาย(&amp;L)...</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>ขนาด(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Default 100%</source>
        <translation>ปกติ 100%(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Half 50%</source>
        <translation>ครึ่งหนึ่ง 50%(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Double 200%</source>
        <translation>สองเท่า 200%(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>เต็มจอ(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Context Menu</source>
        <translation>เมนู(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>วิธีใช้(&amp;H)</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>หัวข้อวิธีใช้</translation>
    </message>
    <message>
        <source>&amp;Media Player Help</source>
        <translation>วิธีใช้ Media Player(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;About ...</source>
        <translation>เกี่ยวกับ(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Next Chapter</source>
        <translation>บทถัดไป(&amp;N)</translation>
    </message>
    <message>
        <source>Pre&amp;vious Chapter</source>
        <translation>บทก่อนหน้า(&amp;V)</translation>
    </message>
    <message>
        <source>Audio &amp;Channel</source>
        <translation>ช่องเสียง(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Stereo</source>
        <translation>สเตอริโอ(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>ซ้าย(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>ขวา(&amp;R)</translation>
    </message>
    <message>
        <source>Ne&amp;xt Track</source>
        <translation>แทร็กถัดไป(&amp;X)</translation>
    </message>
    <message>
        <source>P&amp;revious Track</source>
        <translation>แทร็กก่อนหน้า(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Slower</source>
        <translation>ช้าลง(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Faster</source>
        <translation>เร็วขึ้น(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Normal Speed</source>
        <translation>ความเร็วปกติ(&amp;N)</translation>
    </message>
    <message>
        <source>Pla&amp;yback Speed</source>
        <translation>ความเร็วในการเล่น(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;Disc Menu</source>
        <translation>เมนูแผ่นดิสก์(&amp;D)</translation>
    </message>
    <message>
        <source>R&amp;eturn</source>
        <translation>ย้อนกลับ(&amp;E)</translation>
    </message>
    <message>
        <source>De&amp;fault Choice</source>
        <translation>ตัวเลือกเริ่มต้น(&amp;F)</translation>
    </message>
    <message>
        <source>A-B &amp;Loop</source>
        <translation>วนซ้ำ A-B(&amp;L)</translation>
    </message>
    <message>
        <source>Nex&amp;t Frame</source>
        <translation>เฟรมถัดไป(&amp;T)</translation>
    </message>
    <message>
        <source>Previ&amp;ous Frame</source>
        <translation>เฟรมก่อนหน้า(&amp;O)</translation>
    </message>
    <message>
        <source>Take Screens&amp;hot</source>
        <translation>จับภาพหน้าจอ(&amp;H)</translation>
    </message>
    <message>
        <source>Aud&amp;io Delay</source>
        <translation>หน่วงเวลาเสียง(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>ช้าลง(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Earlier</source>
        <translation>เร็วขึ้น(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;No Delay</source>
        <translation>ไม่หน่วง(&amp;N)</translation>
    </message>
    <message>
        <source>De&amp;interlace</source>
        <translation>ดีอินเตอร์เลซ(&amp;I)</translation>
    </message>
</context>
<context>
    <name>Module1</name>
    <message>
        <source>All Media files (*.dat;*.avi;*.qt;*.mpeg;*.mpg)</source>
        <translation>ไฟล์สื่อทั้งหมด (*.dat;*.avi;*.qt;*.mpeg;*.mpg)</translation>
    </message>
    <message>
        <source>Video CD/Movie files (*.dat)</source>
        <translation>ไฟล์วีซีดี/ภาพยนตร์ (*.dat)</translation>
    </message>
    <message>
        <source>MPEG files (*.mpg;*.mpeg;*.mp3)</source>
        <translation>ไฟล์ MPEG (*.mpg;*.mpeg;*.mp3)</translation>
    </message>
    <message>
        <source>AVI files (*.avi)</source>
        <translation>ไฟล์ AVI (*.avi)</translation>
    </message>
    <message>
        <source>QuickTime files (*.qt)</source>
        <translation>ไฟล์ QuickTime (*.qt)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>ไฟล์ทั้งหมด (*.*)</translation>
    </message>
    <message>
        <source>Everything Orvane Player plays, disc images included</source>
        <translation>ทุกไฟล์ที่ Orvane Player เล่นได้ รวมถึงอิมเมจดิสก์</translation>
    </message>
</context>
<context>
    <name>MpvAudio</name>
    <message>
        <source>There is no speed %1.</source>
        <translation>ไม่มีความเร็ว %1</translation>
    </message>
    <message>
        <source>The speed could not be changed.</source>
        <translation>ไม่สามารถเปลี่ยนความเร็ว</translation>
    </message>
    <message>
        <source>There is no audio channel %1.</source>
        <translation>ไม่มีช่องเสียง %1</translation>
    </message>
    <message>
        <source>The audio channel could not be chosen.</source>
        <translation>ไม่สามารถเลือกช่องเสียง</translation>
    </message>
    <message>
        <source>No audio output device could be opened; the sound is off.</source>
        <translation>ไม่สามารถเปิดอุปกรณ์ส่งออกเสียงใดได้ จึงปิดเสียงไว้</translation>
    </message>
</context>
<context>
    <name>MpvControls</name>
    <message>
        <source>No media is open.</source>
        <translation>ไม่มีสื่อที่เปิดอยู่</translation>
    </message>
    <message>
        <source>The loop could not be set.</source>
        <translation>ไม่สามารถตั้งค่าการวนซ้ำได้</translation>
    </message>
    <message>
        <source>There is no delay %1.</source>
        <translation>ไม่มีการหน่วงเวลา %1</translation>
    </message>
    <message>
        <source>The audio delay could not be changed.</source>
        <translation>ไม่สามารถเปลี่ยนการหน่วงเวลาเสียงได้</translation>
    </message>
    <message>
        <source>Deinterlacing could not be changed.</source>
        <translation>ไม่สามารถสลับการดีอินเตอร์เลซได้</translation>
    </message>
</context>
<context>
    <name>MpvEngine</name>
    <message>
        <source>its format is not recognised or the file is damaged.</source>
        <translation>ไม่รู้จักรูปแบบของไฟล์ หรือไฟล์เสียหาย</translation>
    </message>
    <message>
        <source>it could not be read.</source>
        <translation>ไม่สามารถอ่านไฟล์ได้</translation>
    </message>
    <message>
        <source>no audio output device could be opened.</source>
        <translation>ไม่สามารถเปิดอุปกรณ์ส่งออกเสียงใดได้</translation>
    </message>
    <message>
        <source>its picture could not be shown.</source>
        <translation>ไม่สามารถแสดงภาพของไฟล์ได้</translation>
    </message>
    <message>
        <source>it holds no sound or picture that can be decoded.</source>
        <translation>ไฟล์ไม่มีเสียงหรือภาพที่ถอดรหัสได้</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>เต็มจอ</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; could not be played: %2</source>
        <translation>ไม่สามารถเล่นไฟล์ &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; cannot be played: it needs a decoder that is not installed (%2).</source>
        <translation>ไม่สามารถเล่นไฟล์ &apos;%1&apos;: ไฟล์ต้องใช้ตัวถอดรหัสที่ไม่ได้ติดตั้งไว้ (%2)</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>ไม่ได้ระบุชื่อไฟล์</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; could not be opened.</source>
        <translation>ไม่สามารถเปิดไฟล์ &apos;%1&apos;</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; did not open within %2 seconds.</source>
        <translation>ไฟล์ &apos;%1&apos; ไม่เปิดภายใน %2 วินาที</translation>
    </message>
    <message>
        <source>No media is open.</source>
        <translation>ไม่มีสื่อที่เปิดอยู่</translation>
    </message>
    <message>
        <source>The display size %1 is not one of 0 to 3.</source>
        <translation>ขนาดการแสดงผล %1 ไม่ได้อยู่ระหว่าง 0 ถึง 3</translation>
    </message>
    <message>
        <source>The video border must be 0 to 1000 pixels, not %1.</source>
        <translation>ขอบวิดีโอต้องเป็น 0 ถึง 1000 พิกเซล ไม่ใช่ %1</translation>
    </message>
    <message>
        <source>There is no dialog number %1.</source>
        <translation>ไม่มีกล่องโต้ตอบหมายเลข %1</translation>
    </message>
    <message>
        <source>There is no missing codec number %1.</source>
        <translation>ไม่มีตัวแปลงสัญญาณที่ขาดหายหมายเลข %1</translation>
    </message>
    <message>
        <source>The film plays without it.</source>
        <translation>ภาพยนตร์จะเล่นต่อโดยไม่มีส่วนนี้</translation>
    </message>
    <message>
        <source>unrecognized file format</source>
        <translation>ไม่รู้จักรูปแบบไฟล์</translation>
    </message>
    <message>
        <source>loading failed</source>
        <translation>โหลดไม่สำเร็จ</translation>
    </message>
    <message>
        <source>audio output initialization failed</source>
        <translation>เริ่มการส่งออกเสียงไม่สำเร็จ</translation>
    </message>
    <message>
        <source>video output initialization failed</source>
        <translation>เริ่มการส่งออกวิดีโอไม่สำเร็จ</translation>
    </message>
    <message>
        <source>no audio or video data played</source>
        <translation>ไม่มีข้อมูลเสียงหรือวิดีโอที่เล่นได้</translation>
    </message>
    <message>
        <source>missing codec</source>
        <translation>ขาดตัวแปลงสัญญาณ</translation>
    </message>
    <message>
        <source>timeout</source>
        <translation>หมดเวลา</translation>
    </message>
</context>
<context>
    <name>MpvSession</name>
    <message>
        <source>The media engine (libmpv) could not be started.</source>
        <translation>ไม่สามารถเริ่มกลไกสื่อ (libmpv)</translation>
    </message>
</context>
<context>
    <name>MpvTracks</name>
    <message>
        <source>There are no tracks of the kind &apos;%1&apos;.</source>
        <translation>ไม่มีแทร็กชนิด &apos;%1&apos;</translation>
    </message>
    <message>
        <source>There is no subtitle track %1.</source>
        <translation>ไม่มีแทร็กคำบรรยาย %1</translation>
    </message>
    <message>
        <source>There is no sound track %1.</source>
        <translation>ไม่มีแทร็กเสียง %1</translation>
    </message>
    <message>
        <source>The track could not be chosen.</source>
        <translation>ไม่สามารถเลือกแทร็ก</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; holds no subtitles that can be read.</source>
        <translation>ไฟล์ &apos;%1&apos; ไม่มีคำบรรยายที่อ่านได้</translation>
    </message>
</context>
<context>
    <name>NeroImage</name>
    <message>
        <source>damaged Nero image: </source>
        <translation>อิมเมจ Nero เสียหาย: </translation>
    </message>
    <message>
        <source>more than one track table</source>
        <translation>มีตารางแทร็กมากกว่าหนึ่งตาราง</translation>
    </message>
    <message>
        <source>the %1 table holds no track</source>
        <translation>ตาราง %1 ไม่มีแทร็ก</translation>
    </message>
    <message>
        <source>the %1 table holds %2 tracks; a disc holds at most %3</source>
        <translation>ตาราง %1 มี %2 แทร็ก แต่แผ่นดิสก์หนึ่งแผ่นมีได้ไม่เกิน %3</translation>
    </message>
    <message>
        <source>track %1 lies past the end of the data (bytes %2 to %3 of %4)</source>
        <translation>แทร็ก %1 อยู่เลยท้ายข้อมูล (ไบต์ %2 ถึง %3 จาก %4)</translation>
    </message>
    <message>
        <source>the %1 table of %2 bytes is not made of %3-byte entries</source>
        <translation>ตาราง %1 ขนาด %2 ไบต์ไม่ได้ประกอบด้วยรายการขนาด %3 ไบต์</translation>
    </message>
    <message>
        <source>track %1 has the unknown mode %2</source>
        <translation>แทร็ก %1 มีโหมด %2 ที่ไม่รู้จัก</translation>
    </message>
    <message>
        <source>track %1 is not made of whole sectors</source>
        <translation>แทร็ก %1 ไม่ได้ประกอบด้วยเซกเตอร์เต็ม</translation>
    </message>
    <message>
        <source>track %1 lies past 4 GiB</source>
        <translation>แทร็ก %1 อยู่เลย 4 GiB</translation>
    </message>
    <message>
        <source>the %1 table of %2 bytes is not made of 8-byte entries</source>
        <translation>ตาราง %1 ขนาด %2 ไบต์ไม่ได้ประกอบด้วยรายการขนาด 8 ไบต์</translation>
    </message>
    <message>
        <source>the CUEX table holds an odd number of entries</source>
        <translation>ตาราง CUEX มีจำนวนรายการเป็นเลขคี่</translation>
    </message>
    <message>
        <source>track %1 gives its address in a form that cannot be read</source>
        <translation>แทร็ก %1 ระบุที่อยู่ในรูปแบบที่อ่านไม่ได้</translation>
    </message>
    <message>
        <source>track %1 has no sectors</source>
        <translation>แทร็ก %1 ไม่มีเซกเตอร์</translation>
    </message>
    <message>
        <source>more than one DAO chunk</source>
        <translation>มีก้อนข้อมูล DAO มากกว่าหนึ่งก้อน</translation>
    </message>
    <message>
        <source>the %1 chunk of %2 bytes is shorter than its %3 tracks</source>
        <translation>ก้อนข้อมูล %1 ขนาด %2 ไบต์สั้นกว่า %3 แทร็กของมัน</translation>
    </message>
    <message>
        <source>the file is too short</source>
        <translation>ไฟล์สั้นเกินไป</translation>
    </message>
    <message>
        <source>no NERO or NER5 footer at its end</source>
        <translation>ไม่มีส่วนท้าย NERO หรือ NER5 ที่ท้ายไฟล์</translation>
    </message>
    <message>
        <source>the footer points past the end of the file</source>
        <translation>ส่วนท้ายชี้เลยท้ายไฟล์</translation>
    </message>
    <message>
        <source>the footer&apos;s chunks take %1 bytes; at most %2 are read</source>
        <translation>ก้อนข้อมูลของส่วนท้ายใช้ %1 ไบต์ แต่อ่านได้ไม่เกิน %2</translation>
    </message>
    <message>
        <source>the chunks end without END!</source>
        <translation>ก้อนข้อมูลจบโดยไม่มี END!</translation>
    </message>
    <message>
        <source>the %1 chunk of %2 bytes runs past the footer</source>
        <translation>ก้อนข้อมูล %1 ขนาด %2 ไบต์เลยส่วนท้าย</translation>
    </message>
    <message>
        <source>the %1 chunk is too short</source>
        <translation>ก้อนข้อมูล %1 สั้นเกินไป</translation>
    </message>
    <message>
        <source>CD-TEXT in a Nero image is not supported</source>
        <translation>ไม่รองรับ CD-TEXT ในอิมเมจ Nero</translation>
    </message>
    <message>
        <source>a footer mark among the chunks</source>
        <translation>มีเครื่องหมายส่วนท้ายอยู่ระหว่างก้อนข้อมูล</translation>
    </message>
    <message>
        <source>no track table</source>
        <translation>ไม่มีตารางแทร็ก</translation>
    </message>
</context>
<context>
    <name>OnScreenNotes</name>
    <message>
        <source>Mute</source>
        <translation>ปิดเสียง</translation>
    </message>
    <message>
        <source>Volume %1 %</source>
        <translation>ระดับเสียง %1 %</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Chapter %1 / %2</source>
        <translation>บท %1 / %2</translation>
    </message>
    <message>
        <source>Track %1 / %2</source>
        <translation>แทร็ก %1 / %2</translation>
    </message>
    <message>
        <source>Left channel</source>
        <translation>ช่องซ้าย</translation>
    </message>
    <message>
        <source>Right channel</source>
        <translation>ช่องขวา</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>สเตอริโอ</translation>
    </message>
    <message>
        <source>Speed %1x</source>
        <translation>ความเร็ว %1x</translation>
    </message>
    <message>
        <source>A-B loop off</source>
        <translation>ปิดการวนซ้ำ A-B</translation>
    </message>
    <message>
        <source>Loop from A %1</source>
        <translation>วนซ้ำจาก A %1</translation>
    </message>
    <message>
        <source>Loop A %1 to B %2</source>
        <translation>วนซ้ำ A %1 ถึง B %2</translation>
    </message>
    <message>
        <source>Audio delay %1 ms</source>
        <translation>หน่วงเวลาเสียง %1 มิลลิวินาที</translation>
    </message>
    <message>
        <source>Deinterlacing on</source>
        <translation>เปิดดีอินเตอร์เลซ</translation>
    </message>
    <message>
        <source>Deinterlacing off</source>
        <translation>ปิดดีอินเตอร์เลซ</translation>
    </message>
    <message>
        <source>Screenshot saved: %1</source>
        <translation>บันทึกภาพหน้าจอแล้ว: %1</translation>
    </message>
    <message>
        <source>The screenshot could not be saved to %1.</source>
        <translation>ไม่สามารถบันทึกภาพหน้าจอไปที่ %1</translation>
    </message>
</context>
<context>
    <name>PbcNavigator</name>
    <message>
        <source>The disc&apos;s menu lists lead round in a loop without playing anything or waiting (at byte %1 of %2).</source>
        <translation>รายการเมนูของแผ่นดิสก์วนซ้ำไม่รู้จบโดยไม่เล่นหรือรออะไรเลย (ที่ไบต์ %1 ของ %2)</translation>
    </message>
</context>
<context>
    <name>PlaybackControl</name>
    <message>
        <source>The disc has no %1.</source>
        <translation>แผ่นดิสก์ไม่มี %1</translation>
    </message>
    <message>
        <source>track %1</source>
        <translation>แทร็ก %1</translation>
    </message>
    <message>
        <source>entry point %1</source>
        <translation>จุดเข้า %1</translation>
    </message>
    <message>
        <source>segment item %1</source>
        <translation>รายการเซกเมนต์ %1</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>ไม่มี</translation>
    </message>
    <message>
        <source>lies past the end of the file (%1 bytes)</source>
        <translation>อยู่เลยท้ายไฟล์ (%1 ไบต์)</translation>
    </message>
    <message>
        <source>is cut short: it needs %1 bytes, the file ends after %2</source>
        <translation>ขาดหาย: ต้องใช้ %1 ไบต์ แต่ไฟล์จบหลัง %2</translation>
    </message>
    <message>
        <source>is of no known kind (type %1)</source>
        <translation>เป็นชนิดที่ไม่รู้จัก (ชนิด %1)</translation>
    </message>
    <message>
        <source>The disc&apos;s %1 is cut short (%2 bytes).</source>
        <translation>%1 ของแผ่นดิสก์ขาดหาย (%2 ไบต์)</translation>
    </message>
    <message>
        <source>The disc&apos;s %1 is not a Video CD&apos;s.</source>
        <translation>%1 ของแผ่นดิสก์ไม่ใช่ของวีซีดี</translation>
    </message>
    <message>
        <source>The disc&apos;s %1 gives no offset multiplier.</source>
        <translation>%1 ของแผ่นดิสก์ไม่ได้ระบุตัวคูณออฟเซ็ต</translation>
    </message>
    <message>
        <source>The disc&apos;s %1 is empty.</source>
        <translation>%1 ของแผ่นดิสก์ว่างเปล่า</translation>
    </message>
    <message>
        <source>The disc&apos;s %1 names no first list.</source>
        <translation>%1 ของแผ่นดิสก์ไม่ได้ระบุรายการแรก</translation>
    </message>
    <message>
        <source>The disc&apos;s menu list at byte %1 of %2 %3.</source>
        <translation>รายการเมนูของแผ่นดิสก์ที่ไบต์ %1 ของ %2 %3</translation>
    </message>
    <message>
        <source>The disc&apos;s %1 has no list %2.</source>
        <translation>%1 ของแผ่นดิสก์ไม่มีรายการ %2</translation>
    </message>
    <message>
        <source>The disc&apos;s %1 has no entry point %2.</source>
        <translation>%1 ของแผ่นดิสก์ไม่มีจุดเข้า %2</translation>
    </message>
</context>
<context>
    <name>PreferenceSaver</name>
    <message>
        <source>The preferences could not be saved: another program is using the preferences file.</source>
        <translation>ไม่สามารถบันทึกการตั้งค่า: โปรแกรมอื่นกำลังใช้ไฟล์การตั้งค่า</translation>
    </message>
    <message>
        <source>The preferences file </source>
        <translation>ไฟล์การตั้งค่า </translation>
    </message>
    <message>
        <source> is in use by another program. The preferences stay in force until the player is closed; press Ok in the Options again to save them.</source>
        <translation> กำลังถูกใช้โดยโปรแกรมอื่น การตั้งค่าจะมีผลจนกว่าจะปิดโปรแกรม กดตกลงในตัวเลือกอีกครั้งเพื่อบันทึก</translation>
    </message>
    <message>
        <source>The preferences could not be saved: the preferences file cannot be written.</source>
        <translation>ไม่สามารถบันทึกการตั้งค่า: ไม่สามารถเขียนไฟล์การตั้งค่า</translation>
    </message>
    <message>
        <source>The preferences file %1 cannot be written: the disk may be full or read-only, or the file may not be writable. The preferences stay in force until the player is closed.</source>
        <translation>ไม่สามารถเขียนไฟล์การตั้งค่า %1: ดิสก์อาจเต็มหรืออ่านได้อย่างเดียว หรือไฟล์อาจไม่อนุญาตให้เขียน การตั้งค่าจะมีผลจนกว่าจะปิดโปรแกรม</translation>
    </message>
</context>
<context>
    <name>RecentFiles</name>
    <message>
        <source>The file &apos;%1&apos; could not be found ...!</source>
        <translation>ไม่พบไฟล์ &apos;%1&apos; ...!</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 ไม่ใช่ไฟล์ปกติ</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>ไม่สามารถเปิด %1: %2</translation>
    </message>
    <message>
        <source>Cannot read %1%2</source>
        <translation>ไม่สามารถอ่าน %1%2</translation>
    </message>
    <message>
        <source>: it ends early</source>
        <translation>: ไฟล์จบก่อนกำหนด</translation>
    </message>
    <message>
        <source>%1 is missing.</source>
        <translation>%1 ไม่มีอยู่</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>ไม่สามารถอ่าน %1: %2</translation>
    </message>
</context>
<context>
    <name>RemoteControl</name>
    <message>
        <source>Track %1</source>
        <translation>แทร็ก %1</translation>
    </message>
</context>
<context>
    <name>ResumeKeeper</name>
    <message>
        <source>Resumed at %1</source>
        <translation>เล่นต่อที่ %1</translation>
    </message>
    <message>
        <source>Home plays it from the beginning.</source>
        <translation>กด Home เพื่อเล่นตั้งแต่ต้น</translation>
    </message>
</context>
<context>
    <name>StripInteraction</name>
    <message>
        <source>More Tracks Found : %1 </source>
        <translation>พบแทร็กเพิ่มเติม : %1 </translation>
    </message>
</context>
<context>
    <name>TrackMenus</name>
    <message>
        <source>Track %1</source>
        <translation>แทร็ก %1</translation>
    </message>
    <message>
        <source>Load Subtitle File</source>
        <translation>โหลดไฟล์คำบรรยาย</translation>
    </message>
    <message>
        <source>Subtitles (*.srt *.ass *.ssa *.vtt *.sub)</source>
        <translation>คำบรรยาย (*.srt *.ass *.ssa *.vtt *.sub)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>ไฟล์ทั้งหมด (*)</translation>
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
        <translation> รายการแทร็กเพิ่มเติม ...</translation>
    </message>
    <message>
        <source>No Drive Selected to play ...!</source>
        <translation>ไม่ได้เลือกไดรฟ์ที่จะเล่น ...!</translation>
    </message>
    <message>
        <source>No files found to play or CD is not a video CD ...!</source>
        <translation>ไม่พบไฟล์ที่จะเล่น หรือแผ่นซีดีไม่ใช่วีซีดี ...!</translation>
    </message>
    <message>
        <source>No files found to play at drive %1, please click &apos;Open File&apos; menu ...</source>
        <translation>ไม่พบไฟล์ที่จะเล่นในไดรฟ์ %1 โปรดคลิกเมนู &apos;เปิดไฟล์&apos; ...</translation>
    </message>
    <message>
        <source>Error while accessing the drive %1!</source>
        <translation>เกิดข้อผิดพลาดในการเข้าถึงไดรฟ์ %1!</translation>
    </message>
    <message>
        <source>Do you want to disable AutoPlay on Start ?</source>
        <translation>ต้องการปิดการเล่นอัตโนมัติเมื่อเริ่มโปรแกรมหรือไม่?</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>แทร็ก %1</translation>
    </message>
    <message>
        <source>Track %1, %2 MB</source>
        <translation>แทร็ก %1, %2 MB</translation>
    </message>
    <message>
        <source>More tracks</source>
        <translation>แทร็กเพิ่มเติม</translation>
    </message>
</context>
<context>
    <name>TrackStrip</name>
    <message>
        <source> Play List </source>
        <translation> รายการเล่น </translation>
    </message>
</context>
<context>
    <name>codec_probe</name>
    <message>
        <source>format tag 0x%1</source>
        <translation>แท็กรูปแบบ 0x%1</translation>
    </message>
    <message>
        <source>%1 video decoder</source>
        <translation>ตัวถอดรหัสวิดีโอ %1</translation>
    </message>
    <message>
        <source>%1 audio decoder</source>
        <translation>ตัวถอดรหัสเสียง %1</translation>
    </message>
    <message>
        <source>Video decoder for an unknown format</source>
        <translation>ตัวถอดรหัสวิดีโอสำหรับรูปแบบที่ไม่รู้จัก</translation>
    </message>
    <message>
        <source>Audio decoder for an unknown format</source>
        <translation>ตัวถอดรหัสเสียงสำหรับรูปแบบที่ไม่รู้จัก</translation>
    </message>
    <message>
        <source>Video decoder for %1</source>
        <translation>ตัวถอดรหัสวิดีโอสำหรับ %1</translation>
    </message>
    <message>
        <source>Audio decoder for %1</source>
        <translation>ตัวถอดรหัสเสียงสำหรับ %1</translation>
    </message>
    <message>
        <source>Video decoder for &apos;%1&apos;</source>
        <translation>ตัวถอดรหัสวิดีโอสำหรับ &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Audio decoder for &apos;%1&apos;</source>
        <translation>ตัวถอดรหัสเสียงสำหรับ &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>ขณะนี้ไม่มีข้อมูลระบบ</translation>
    </message>
    <message>
        <source>© 2024 The Orvane team</source>
        <translation>© 2024 ทีม Orvane</translation>
    </message>
    <message>
        <source>Made in Leeds, England</source>
        <translation>ผลิตที่ลีดส์ ประเทศอังกฤษ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>ข้อมูลระบบ(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t show About window when Orvane starts.</source>
        <translation>ไม่ต้องแสดงหน้าต่างเกี่ยวกับเมื่อเริ่ม Orvane(&amp;D)</translation>
    </message>
    <message>
        <source> is free to use and to share unchanged. It plays Video CDs, disc images and media files; the discs and codecs you play keep their own licences.</source>
        <translation> ใช้ได้ฟรีและแจกจ่ายต่อได้โดยไม่แก้ไข โปรแกรมนี้เล่นวีซีดี อิมเมจดิสก์ และไฟล์สื่อ ส่วนแผ่นดิสก์และตัวแปลงสัญญาณที่คุณใช้ยังคงอยู่ภายใต้สัญญาอนุญาตของตนเอง</translation>
    </message>
    <message>
        <source>This program comes with no warranty. Its authors are not liable for any loss or damage arising from its use.</source>
        <translation>โปรแกรมนี้ไม่มีการรับประกันใดๆ ผู้พัฒนาไม่รับผิดชอบต่อความสูญเสียหรือความเสียหายใดๆ ที่เกิดจากการใช้งาน</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>รุ่น %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>frmCodecList</name>
    <message>
        <source> : Download Codec</source>
        <translation> : ดาวน์โหลดตัวแปลงสัญญาณ</translation>
    </message>
    <message>
        <source>Following is the list of CODECs (Media Driver Files), you need to download and install from the listed download locations, in order to play this type of media.</source>
        <translation>ต่อไปนี้คือรายการตัวแปลงสัญญาณ (ไฟล์ไดรเวอร์สื่อ) ที่คุณต้องดาวน์โหลดและติดตั้งจากแหล่งดาวน์โหลดที่ระบุ เพื่อเล่นสื่อชนิดนี้</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>ปิด(&amp;C)</translation>
    </message>
    <message>
        <source>To play this file your system needs the following codecs to be installed : </source>
        <translation>ระบบของคุณต้องติดตั้งตัวแปลงสัญญาณต่อไปนี้เพื่อเล่นไฟล์นี้ : </translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source> : Options</source>
        <translation> : ตัวเลือก</translation>
    </message>
    <message>
        <source>By default use this Drive to play media :</source>
        <translation>ใช้ไดรฟ์นี้เล่นสื่อเป็นค่าเริ่มต้น :</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>ตกลง(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>ยกเลิก(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;AutoPlay On Start</source>
        <translation>เล่นอัตโนมัติเมื่อเริ่ม(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Continous Tracks/Fles Play</source>
        <translation>เล่นแทร็ก/ไฟล์ต่อเนื่อง(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Play Loop</source>
        <translation>เล่นวนซ้ำ(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Resume where playback was left</source>
        <translation>เล่นต่อจากจุดที่หยุดไว้(&amp;R)</translation>
    </message>
</context>
<context>
    <name>localmedia</name>
    <message>
        <source>The file &apos;%1&apos; does not exist.</source>
        <translation>ไม่มีไฟล์ &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a folder, not a file.</source>
        <translation>&apos;%1&apos; เป็นโฟลเดอร์ ไม่ใช่ไฟล์</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an ordinary file (a pipe, a device or a socket) and cannot be played.</source>
        <translation>&apos;%1&apos; ไม่ใช่ไฟล์ปกติ (เป็นไปป์ อุปกรณ์ หรือซ็อกเก็ต) จึงเล่นไม่ได้</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; cannot be read.</source>
        <translation>ไม่สามารถอ่านไฟล์ &apos;%1&apos;</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; is too large for a subtitle file (%2 MB; subtitle files are smaller than %3 MB).</source>
        <translation>ไฟล์ &apos;%1&apos; ใหญ่เกินกว่าจะเป็นไฟล์คำบรรยาย (%2 MB ไฟล์คำบรรยายมีขนาดไม่เกิน %3 MB)</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; is no subtitle file: it holds a line longer than %2 kB.</source>
        <translation>ไฟล์ &apos;%1&apos; ไม่ใช่ไฟล์คำบรรยาย: มีบรรทัดที่ยาวกว่า %2 kB</translation>
    </message>
</context>
</TS>
