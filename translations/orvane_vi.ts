<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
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
        <translation>Cách dùng: orvane-player [--] [TỆP | URL]...
Phát đĩa Video CD, ảnh đĩa Video CD hoặc tệp đa phương tiện.

  TỆP, URL       tệp cần phát; nếu có nhiều tệp, phát tệp đầu tiên
                 có thật (đường dẫn có dấu cách không cần ngoặc kép)
  --             mọi đối số sau đó đều là tệp, kể cả đối số
                 bắt đầu bằng &apos;-&apos;
  -h, --help     hiện trợ giúp này rồi thoát
      --version  hiện phiên bản rồi thoát

Khi không có tệp, trình phát hiện ổ Video CD đã chọn trong
Tệp &gt; Tùy chọn.
</translation>
    </message>
</context>
<context>
    <name>ControlBar</name>
    <message>
        <source>Stop</source>
        <translation>Dừng</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Vị trí</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Thời gian</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Âm lượng</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Tạm dừng</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Phát</translation>
    </message>
    <message>
        <source>Volume (muted)</source>
        <translation>Âm lượng (tắt tiếng)</translation>
    </message>
</context>
<context>
    <name>DiscMenuPlayer</name>
    <message>
        <source>Error : </source>
        <translation>Lỗi : </translation>
    </message>
    <message>
        <source>The disc has no %1 for its menus.</source>
        <translation>Đĩa không có %1 cho các menu của nó.</translation>
    </message>
</context>
<context>
    <name>DiscPaths</name>
    <message>
        <source>Path not found: %1</source>
        <translation>Không tìm thấy đường dẫn: %1</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Không tìm thấy tệp: %1</translation>
    </message>
</context>
<context>
    <name>DiscReader</name>
    <message>
        <source>%1 is neither a disc drive nor a disc image.</source>
        <translation>%1 không phải ổ đĩa cũng không phải ảnh đĩa.</translation>
    </message>
    <message>
        <source>no ISO 9660 file system</source>
        <translation>không có hệ thống tệp ISO 9660</translation>
    </message>
    <message>
        <source>damaged folder %1</source>
        <translation>thư mục %1 bị hỏng</translation>
    </message>
    <message>
        <source>libcdio found it inconsistent: %1</source>
        <translation>libcdio thấy dữ liệu không nhất quán: %1</translation>
    </message>
    <message>
        <source>The device is not ready.</source>
        <translation>Thiết bị chưa sẵn sàng.</translation>
    </message>
    <message>
        <source>The disc image %1 cannot be read</source>
        <translation>Không đọc được ảnh đĩa %1</translation>
    </message>
    <message>
        <source>Cannot make a temporary folder: %1</source>
        <translation>Không tạo được thư mục tạm: %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Không ghi được %1: %2</translation>
    </message>
    <message>
        <source>Cannot link %1 for reading.</source>
        <translation>Không tạo được liên kết tới %1 để đọc.</translation>
    </message>
    <message>
        <source>The disc image %1</source>
        <translation>Ảnh đĩa %1</translation>
    </message>
    <message>
        <source>There is no cue sheet beside %1.</source>
        <translation>Không có tệp cue bên cạnh %1.</translation>
    </message>
    <message>
        <source>folder %1</source>
        <translation>thư mục %1</translation>
    </message>
    <message>
        <source>sector %1 lies past the end of the disc</source>
        <translation>sector %1 nằm sau cuối đĩa</translation>
    </message>
    <message>
        <source>sector %1</source>
        <translation>sector %1</translation>
    </message>
    <message>
        <source>There is no folder %1 on %2.</source>
        <translation>Không có thư mục %1 trên %2.</translation>
    </message>
    <message>
        <source>There is no file %1 on %2.</source>
        <translation>Không có tệp %1 trên %2.</translation>
    </message>
    <message>
        <source>The file %1 on %2 is larger than %3 bytes.</source>
        <translation>Tệp %1 trên %2 lớn hơn %3 byte.</translation>
    </message>
    <message>
        <source>Invalid read of a disc file.</source>
        <translation>Đọc tệp trên đĩa không hợp lệ.</translation>
    </message>
</context>
<context>
    <name>DriveProbe</name>
    <message>
        <source>&amp;Play Video CD</source>
        <translation>&amp;Phát Video CD</translation>
    </message>
    <message>
        <source>No CD-Drive found...</source>
        <translation>Không tìm thấy ổ CD...</translation>
    </message>
    <message>
        <source>The CD device gave an answer that is not true or false: </source>
        <translation>Ổ CD trả lời một giá trị không phải đúng hay sai: </translation>
    </message>
    <message>
        <source>No CD is present or unable to access the Drive.</source>
        <translation>Không có đĩa CD trong ổ hoặc không truy cập được ổ đĩa.</translation>
    </message>
    <message>
        <source>CD is already in use by some other application.</source>
        <translation>Đĩa CD đang được một ứng dụng khác sử dụng.</translation>
    </message>
    <message>
        <source>Error accessing CD. </source>
        <translation>Lỗi khi truy cập đĩa CD. </translation>
    </message>
    <message>
        <source>The disc image %1 holds no Video CD (no MPEGAV, MPEGSAV or MPEG2 folder).</source>
        <translation>Ảnh đĩa %1 không chứa Video CD (không có thư mục MPEGAV, MPEGSAV hay MPEG2).</translation>
    </message>
</context>
<context>
    <name>EngineChrome</name>
    <message>
        <source>Opening...</source>
        <translation>Đang mở...</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Sẵn sàng</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Đang phát</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Đã tạm dừng</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Đã dừng</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Phát</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Dừng</translation>
    </message>
    <message>
        <source>&amp;Default Size</source>
        <translation>Kích thước &amp;mặc định</translation>
    </message>
    <message>
        <source>&amp;Half Size</source>
        <translation>Một &amp;nửa kích thước</translation>
    </message>
    <message>
        <source>D&amp;ouble Size</source>
        <translation>Gấp đô&amp;i kích thước</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Toàn màn &amp;hình</translation>
    </message>
    <message>
        <source>P&amp;roperties...</source>
        <translation>Th&amp;uộc tính...</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Tạm dừng</translation>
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
        <translation>Trợ giúp Media Player

Phím trên hình
Dấu cách: phát hoặc tạm dừng
Mũi tên trái / phải: lùi hoặc tới %1 giây
Esc hoặc nháy đúp: thoát toàn màn hình
Nhấp chuột phải: menu

%2 (API máy khách %3)
FFmpeg %4</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Thuộc tính</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Tệp: %1</translation>
    </message>
    <message>
        <source>Picture: %1 x %2</source>
        <translation>Hình: %1 x %2</translation>
    </message>
    <message>
        <source>Video codec: %1</source>
        <translation>Codec video: %1</translation>
    </message>
    <message>
        <source>Audio codec: %1</source>
        <translation>Codec âm thanh: %1</translation>
    </message>
    <message>
        <source>Length: %1</source>
        <translation>Độ dài: %1</translation>
    </message>
</context>
<context>
    <name>EntryPoints</name>
    <message>
        <source>The disc&apos;s list of entry points is damaged: %1.</source>
        <translation>Danh sách điểm vào của đĩa bị hỏng: %1.</translation>
    </message>
    <message>
        <source>a number is not decimal</source>
        <translation>có một số không phải số thập phân</translation>
    </message>
    <message>
        <source>it does not begin with ENTRYVCD or ENTRYSVD</source>
        <translation>danh sách không bắt đầu bằng ENTRYVCD hay ENTRYSVD</translation>
    </message>
    <message>
        <source>it counts %1 entries, more than %2</source>
        <translation>danh sách ghi %1 mục, nhiều hơn %2</translation>
    </message>
    <message>
        <source>it ends before its %1 entries</source>
        <translation>danh sách kết thúc trước khi hết %1 mục</translation>
    </message>
    <message>
        <source>entry %1 has no valid address</source>
        <translation>mục %1 không có địa chỉ hợp lệ</translation>
    </message>
    <message>
        <source>entry %1 lies outside the tracks</source>
        <translation>mục %1 nằm ngoài các track</translation>
    </message>
</context>
<context>
    <name>ErrorReporter</name>
    <message>
        <source>Error : </source>
        <translation>Lỗi : </translation>
    </message>
    <message>
        <source> :: Download URL = </source>
        <translation> :: Địa chỉ tải về = </translation>
    </message>
    <message>
        <source>Warning : </source>
        <translation>Cảnh báo : </translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Error : </source>
        <translation>Lỗi : </translation>
    </message>
    <message>
        <source>Could not find the file &apos;%1&apos; ...!</source>
        <translation>Không tìm thấy tệp &apos;%1&apos; ...!</translation>
    </message>
    <message>
        <source>Select a media file ...</source>
        <translation>Chọn tệp đa phương tiện ...</translation>
    </message>
    <message>
        <source>Playing a video</source>
        <translation>Đang phát video</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>More CD Tracks List</source>
        <translation>Danh sách thêm track CD</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Hủy</translation>
    </message>
</context>
<context>
    <name>GlFrames</name>
    <message>
        <source>The picture cannot be drawn with OpenGL here.</source>
        <translation>Không thể vẽ hình bằng OpenGL ở đây.</translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>The help file &apos;%1&apos; could not be shown: no web browser or other program to show it was found.</source>
        <translation>Không hiện được tệp trợ giúp &apos;%1&apos;: không tìm thấy trình duyệt web hay chương trình nào khác để hiện nó.</translation>
    </message>
</context>
<context>
    <name>ImageSheets</name>
    <message>
        <source>unterminated quoted name</source>
        <translation>tên trong ngoặc kép thiếu dấu đóng</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; named in %2</source>
        <translation>Tệp “%1” được nêu trong %2</translation>
    </message>
    <message>
        <source> is missing.</source>
        <translation> không có.</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, dòng %2: %3</translation>
    </message>
    <message>
        <source>%1 is not a cue sheet.</source>
        <translation>%1 không phải tệp cue.</translation>
    </message>
    <message>
        <source>only one data file is supported</source>
        <translation>chỉ hỗ trợ một tệp dữ liệu</translation>
    </message>
    <message>
        <source>FILE after TRACK</source>
        <translation>FILE nằm sau TRACK</translation>
    </message>
    <message>
        <source>a FILE line needs a name and a type</source>
        <translation>dòng FILE cần có tên và kiểu</translation>
    </message>
    <message>
        <source>file type %1 is not supported</source>
        <translation>không hỗ trợ kiểu tệp %1</translation>
    </message>
    <message>
        <source>TRACK before FILE</source>
        <translation>TRACK nằm trước FILE</translation>
    </message>
    <message>
        <source>a TRACK line needs a number and a mode</source>
        <translation>dòng TRACK cần có số và chế độ</translation>
    </message>
    <message>
        <source>track mode %1 is not supported</source>
        <translation>không hỗ trợ chế độ track %1</translation>
    </message>
    <message>
        <source>more than 99 tracks</source>
        <translation>nhiều hơn 99 track</translation>
    </message>
    <message>
        <source>%1 before TRACK</source>
        <translation>%1 nằm trước TRACK</translation>
    </message>
    <message>
        <source>an INDEX line needs a number and a time</source>
        <translation>dòng INDEX cần có số và thời gian</translation>
    </message>
    <message>
        <source>a PREGAP line needs a time</source>
        <translation>dòng PREGAP cần có thời gian</translation>
    </message>
    <message>
        <source>not a cue sheet</source>
        <translation>không phải tệp cue</translation>
    </message>
    <message>
        <source>%1 is not a TOC file.</source>
        <translation>%1 không phải tệp TOC.</translation>
    </message>
    <message>
        <source>unbalanced }</source>
        <translation>} không có { tương ứng</translation>
    </message>
    <message>
        <source>one disc type belongs before the first track</source>
        <translation>phải có đúng một kiểu đĩa trước track đầu tiên</translation>
    </message>
    <message>
        <source>sub-channel mode %1 is not supported</source>
        <translation>không hỗ trợ chế độ kênh phụ %1</translation>
    </message>
    <message>
        <source>the track before names no file</source>
        <translation>track trước đó không nêu tệp nào</translation>
    </message>
    <message>
        <source>each track names one file</source>
        <translation>mỗi track chỉ nêu một tệp</translation>
    </message>
    <message>
        <source>a file name must be quoted</source>
        <translation>tên tệp phải nằm trong ngoặc kép</translation>
    </message>
    <message>
        <source>images in more than one data file are not supported</source>
        <translation>không hỗ trợ ảnh đĩa gồm nhiều tệp dữ liệu</translation>
    </message>
    <message>
        <source>the name of %1 cannot be handed over</source>
        <translation>không chuyển được tên của %1</translation>
    </message>
    <message>
        <source>%1 is not a byte offset</source>
        <translation>%1 không phải độ lệch tính bằng byte</translation>
    </message>
    <message>
        <source>%1 is not a time as mm:ss:ff</source>
        <translation>%1 không phải thời gian dạng mm:ss:ff</translation>
    </message>
    <message>
        <source>the length runs past the end of the file</source>
        <translation>độ dài vượt quá cuối tệp</translation>
    </message>
    <message>
        <source>unexpected %1</source>
        <translation>%1 không mong đợi</translation>
    </message>
    <message>
        <source>%1 before the first track</source>
        <translation>%1 nằm trước track đầu tiên</translation>
    </message>
    <message>
        <source>%1 needs a time as mm:ss:ff</source>
        <translation>%1 cần thời gian dạng mm:ss:ff</translation>
    </message>
    <message>
        <source>not a TOC file</source>
        <translation>không phải tệp TOC</translation>
    </message>
    <message>
        <source>The path of the data file of %1 is too long.</source>
        <translation>Đường dẫn tệp dữ liệu của %1 quá dài.</translation>
    </message>
</context>
<context>
    <name>MediaOpener</name>
    <message>
        <source>Error : </source>
        <translation>Lỗi : </translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Tệp</translation>
    </message>
    <message>
        <source>&amp;Play Video CD</source>
        <translation>&amp;Phát Video CD</translation>
    </message>
    <message>
        <source>&amp;Open File ...</source>
        <translation>&amp;Mở tệp ...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Đón&amp;g</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>Tùy &amp;chọn</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>T&amp;hoát</translation>
    </message>
    <message>
        <source>&amp;Action</source>
        <translation>&amp;Phát</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Phát</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>&amp;Tạm dừng</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Dừng</translation>
    </message>
    <message>
        <source>Pause &amp;&amp; &amp;Minimize</source>
        <translation>Tạm dừng &amp;&amp; Th&amp;u nhỏ</translation>
    </message>
    <message>
        <source>&amp;Audio</source>
        <translation>Âm th&amp;anh</translation>
    </message>
    <message>
        <source>Su&amp;btitles</source>
        <translation>P&amp;hụ đề</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>Tắ&amp;t</translation>
    </message>
    <message>
        <source>&amp;Load Subtitle File ...</source>
        <translation>&amp;Nạp tệp phụ đề ...</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Kích cỡ</translation>
    </message>
    <message>
        <source>&amp;Default 100%</source>
        <translation>&amp;Mặc định 100%</translation>
    </message>
    <message>
        <source>&amp;Half 50%</source>
        <translation>Một &amp;nửa 50%</translation>
    </message>
    <message>
        <source>&amp;Double 200%</source>
        <translation>&amp;Gấp đôi 200%</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Toàn màn hình</translation>
    </message>
    <message>
        <source>&amp;Context Menu</source>
        <translation>Menu &amp;nhanh</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Trợ &amp;giúp</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>Nội dung trợ giúp</translation>
    </message>
    <message>
        <source>&amp;Media Player Help</source>
        <translation>Trợ giúp &amp;Media Player</translation>
    </message>
    <message>
        <source>&amp;About ...</source>
        <translation>&amp;Giới thiệu ...</translation>
    </message>
    <message>
        <source>&amp;Next Chapter</source>
        <translation>Chươn&amp;g kế tiếp</translation>
    </message>
    <message>
        <source>Pre&amp;vious Chapter</source>
        <translation>Chươ&amp;ng trước</translation>
    </message>
    <message>
        <source>Audio &amp;Channel</source>
        <translation>&amp;Kênh âm thanh</translation>
    </message>
    <message>
        <source>&amp;Stereo</source>
        <translation>&amp;Stereo</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>T&amp;rái</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;Phải</translation>
    </message>
    <message>
        <source>Ne&amp;xt Track</source>
        <translation>Track kế t&amp;iếp</translation>
    </message>
    <message>
        <source>P&amp;revious Track</source>
        <translation>Track t&amp;rước</translation>
    </message>
    <message>
        <source>&amp;Slower</source>
        <translation>&amp;Chậm hơn</translation>
    </message>
    <message>
        <source>&amp;Faster</source>
        <translation>&amp;Nhanh hơn</translation>
    </message>
    <message>
        <source>&amp;Normal Speed</source>
        <translation>Tốc độ &amp;bình thường</translation>
    </message>
    <message>
        <source>Pla&amp;yback Speed</source>
        <translation>Tố&amp;c độ phát</translation>
    </message>
    <message>
        <source>&amp;Disc Menu</source>
        <translation>&amp;Menu đĩa</translation>
    </message>
    <message>
        <source>R&amp;eturn</source>
        <translation>&amp;Quay lại</translation>
    </message>
    <message>
        <source>De&amp;fault Choice</source>
        <translation>&amp;Lựa chọn mặc định</translation>
    </message>
    <message>
        <source>A-B &amp;Loop</source>
        <translation>&amp;Vòng lặp A-B</translation>
    </message>
    <message>
        <source>Nex&amp;t Frame</source>
        <translation>Khung hình &amp;sau</translation>
    </message>
    <message>
        <source>Previ&amp;ous Frame</source>
        <translation>Khung hình trước (&amp;O)</translation>
    </message>
    <message>
        <source>Take Screens&amp;hot</source>
        <translation>Chụp ảnh màn hình (&amp;X)</translation>
    </message>
    <message>
        <source>Aud&amp;io Delay</source>
        <translation>Độ trễ âm thanh (&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Muộn hơn</translation>
    </message>
    <message>
        <source>&amp;Earlier</source>
        <translation>&amp;Sớm hơn</translation>
    </message>
    <message>
        <source>&amp;No Delay</source>
        <translation>&amp;Không trễ</translation>
    </message>
    <message>
        <source>De&amp;interlace</source>
        <translation>&amp;Khử xen kẽ</translation>
    </message>
</context>
<context>
    <name>Module1</name>
    <message>
        <source>All Media files (*.dat;*.avi;*.qt;*.mpeg;*.mpg)</source>
        <translation>Mọi tệp đa phương tiện (*.dat;*.avi;*.qt;*.mpeg;*.mpg)</translation>
    </message>
    <message>
        <source>Video CD/Movie files (*.dat)</source>
        <translation>Tệp Video CD/phim (*.dat)</translation>
    </message>
    <message>
        <source>MPEG files (*.mpg;*.mpeg;*.mp3)</source>
        <translation>Tệp MPEG (*.mpg;*.mpeg;*.mp3)</translation>
    </message>
    <message>
        <source>AVI files (*.avi)</source>
        <translation>Tệp AVI (*.avi)</translation>
    </message>
    <message>
        <source>QuickTime files (*.qt)</source>
        <translation>Tệp QuickTime (*.qt)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Mọi tệp (*.*)</translation>
    </message>
    <message>
        <source>Everything Orvane Player plays, disc images included</source>
        <translation>Mọi thứ Orvane Player phát được, kể cả ảnh đĩa</translation>
    </message>
</context>
<context>
    <name>MpvAudio</name>
    <message>
        <source>There is no speed %1.</source>
        <translation>Không có tốc độ %1.</translation>
    </message>
    <message>
        <source>The speed could not be changed.</source>
        <translation>Không đổi được tốc độ.</translation>
    </message>
    <message>
        <source>There is no audio channel %1.</source>
        <translation>Không có kênh âm thanh %1.</translation>
    </message>
    <message>
        <source>The audio channel could not be chosen.</source>
        <translation>Không chọn được kênh âm thanh.</translation>
    </message>
    <message>
        <source>No audio output device could be opened; the sound is off.</source>
        <translation>Không mở được thiết bị phát âm thanh nào; âm thanh bị tắt.</translation>
    </message>
</context>
<context>
    <name>MpvControls</name>
    <message>
        <source>No media is open.</source>
        <translation>Chưa mở tệp nào.</translation>
    </message>
    <message>
        <source>The loop could not be set.</source>
        <translation>Không thể đặt vòng lặp.</translation>
    </message>
    <message>
        <source>There is no delay %1.</source>
        <translation>Không có độ trễ %1.</translation>
    </message>
    <message>
        <source>The audio delay could not be changed.</source>
        <translation>Không thể thay đổi độ trễ âm thanh.</translation>
    </message>
    <message>
        <source>Deinterlacing could not be changed.</source>
        <translation>Không thể bật/tắt khử xen kẽ.</translation>
    </message>
</context>
<context>
    <name>MpvEngine</name>
    <message>
        <source>its format is not recognised or the file is damaged.</source>
        <translation>không nhận ra định dạng của tệp hoặc tệp bị hỏng.</translation>
    </message>
    <message>
        <source>it could not be read.</source>
        <translation>không đọc được tệp.</translation>
    </message>
    <message>
        <source>no audio output device could be opened.</source>
        <translation>không mở được thiết bị phát âm thanh nào.</translation>
    </message>
    <message>
        <source>its picture could not be shown.</source>
        <translation>không hiện được hình của tệp.</translation>
    </message>
    <message>
        <source>it holds no sound or picture that can be decoded.</source>
        <translation>tệp không chứa âm thanh hay hình ảnh nào giải mã được.</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Toàn màn hình</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; could not be played: %2</source>
        <translation>Không phát được tệp &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; cannot be played: it needs a decoder that is not installed (%2).</source>
        <translation>Không thể phát tệp &apos;%1&apos;: tệp cần một bộ giải mã chưa được cài đặt (%2).</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>Chưa có tên tệp.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; could not be opened.</source>
        <translation>Không mở được tệp &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; did not open within %2 seconds.</source>
        <translation>Tệp &apos;%1&apos; không mở được trong vòng %2 giây.</translation>
    </message>
    <message>
        <source>No media is open.</source>
        <translation>Chưa mở tệp nào.</translation>
    </message>
    <message>
        <source>The display size %1 is not one of 0 to 3.</source>
        <translation>Kích thước hiển thị %1 không nằm trong khoảng 0 đến 3.</translation>
    </message>
    <message>
        <source>The video border must be 0 to 1000 pixels, not %1.</source>
        <translation>Viền video phải từ 0 đến 1000 điểm ảnh, không phải %1.</translation>
    </message>
    <message>
        <source>There is no dialog number %1.</source>
        <translation>Không có hộp thoại số %1.</translation>
    </message>
    <message>
        <source>There is no missing codec number %1.</source>
        <translation>Không có codec thiếu số %1.</translation>
    </message>
    <message>
        <source>The film plays without it.</source>
        <translation>Phim vẫn phát mà không có nó.</translation>
    </message>
    <message>
        <source>unrecognized file format</source>
        <translation>định dạng tệp không nhận ra được</translation>
    </message>
    <message>
        <source>loading failed</source>
        <translation>nạp thất bại</translation>
    </message>
    <message>
        <source>audio output initialization failed</source>
        <translation>khởi tạo đầu ra âm thanh thất bại</translation>
    </message>
    <message>
        <source>video output initialization failed</source>
        <translation>khởi tạo đầu ra video thất bại</translation>
    </message>
    <message>
        <source>no audio or video data played</source>
        <translation>không phát được dữ liệu âm thanh hay video nào</translation>
    </message>
    <message>
        <source>missing codec</source>
        <translation>thiếu codec</translation>
    </message>
    <message>
        <source>timeout</source>
        <translation>hết thời gian chờ</translation>
    </message>
</context>
<context>
    <name>MpvSession</name>
    <message>
        <source>The media engine (libmpv) could not be started.</source>
        <translation>Không khởi động được bộ máy phát (libmpv).</translation>
    </message>
</context>
<context>
    <name>MpvTracks</name>
    <message>
        <source>There are no tracks of the kind &apos;%1&apos;.</source>
        <translation>Không có track loại &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>There is no subtitle track %1.</source>
        <translation>Không có track phụ đề %1.</translation>
    </message>
    <message>
        <source>There is no sound track %1.</source>
        <translation>Không có track âm thanh %1.</translation>
    </message>
    <message>
        <source>The track could not be chosen.</source>
        <translation>Không chọn được track.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; holds no subtitles that can be read.</source>
        <translation>Tệp &apos;%1&apos; không chứa phụ đề nào đọc được.</translation>
    </message>
</context>
<context>
    <name>NeroImage</name>
    <message>
        <source>damaged Nero image: </source>
        <translation>ảnh đĩa Nero bị hỏng: </translation>
    </message>
    <message>
        <source>more than one track table</source>
        <translation>có nhiều hơn một bảng track</translation>
    </message>
    <message>
        <source>the %1 table holds no track</source>
        <translation>bảng %1 không chứa track nào</translation>
    </message>
    <message>
        <source>the %1 table holds %2 tracks; a disc holds at most %3</source>
        <translation>bảng %1 chứa %2 track; một đĩa chứa tối đa %3</translation>
    </message>
    <message>
        <source>track %1 lies past the end of the data (bytes %2 to %3 of %4)</source>
        <translation>track %1 nằm sau cuối dữ liệu (byte %2 đến %3 trên %4)</translation>
    </message>
    <message>
        <source>the %1 table of %2 bytes is not made of %3-byte entries</source>
        <translation>bảng %1 dài %2 byte không gồm các mục %3 byte</translation>
    </message>
    <message>
        <source>track %1 has the unknown mode %2</source>
        <translation>track %1 có chế độ %2 không rõ</translation>
    </message>
    <message>
        <source>track %1 is not made of whole sectors</source>
        <translation>track %1 không gồm các sector trọn vẹn</translation>
    </message>
    <message>
        <source>track %1 lies past 4 GiB</source>
        <translation>track %1 nằm sau mốc 4 GiB</translation>
    </message>
    <message>
        <source>the %1 table of %2 bytes is not made of 8-byte entries</source>
        <translation>bảng %1 dài %2 byte không gồm các mục 8 byte</translation>
    </message>
    <message>
        <source>the CUEX table holds an odd number of entries</source>
        <translation>bảng CUEX chứa số mục lẻ</translation>
    </message>
    <message>
        <source>track %1 gives its address in a form that cannot be read</source>
        <translation>track %1 ghi địa chỉ ở dạng không đọc được</translation>
    </message>
    <message>
        <source>track %1 has no sectors</source>
        <translation>track %1 không có sector nào</translation>
    </message>
    <message>
        <source>more than one DAO chunk</source>
        <translation>có nhiều hơn một khối DAO</translation>
    </message>
    <message>
        <source>the %1 chunk of %2 bytes is shorter than its %3 tracks</source>
        <translation>khối %1 dài %2 byte ngắn hơn %3 track của nó</translation>
    </message>
    <message>
        <source>the file is too short</source>
        <translation>tệp quá ngắn</translation>
    </message>
    <message>
        <source>no NERO or NER5 footer at its end</source>
        <translation>cuối tệp không có phần kết NERO hay NER5</translation>
    </message>
    <message>
        <source>the footer points past the end of the file</source>
        <translation>phần kết trỏ ra sau cuối tệp</translation>
    </message>
    <message>
        <source>the footer&apos;s chunks take %1 bytes; at most %2 are read</source>
        <translation>các khối của phần kết chiếm %1 byte; chỉ đọc tối đa %2</translation>
    </message>
    <message>
        <source>the chunks end without END!</source>
        <translation>các khối kết thúc mà không có END!</translation>
    </message>
    <message>
        <source>the %1 chunk of %2 bytes runs past the footer</source>
        <translation>khối %1 dài %2 byte vượt quá phần kết</translation>
    </message>
    <message>
        <source>the %1 chunk is too short</source>
        <translation>khối %1 quá ngắn</translation>
    </message>
    <message>
        <source>CD-TEXT in a Nero image is not supported</source>
        <translation>không hỗ trợ CD-TEXT trong ảnh đĩa Nero</translation>
    </message>
    <message>
        <source>a footer mark among the chunks</source>
        <translation>có dấu phần kết nằm giữa các khối</translation>
    </message>
    <message>
        <source>no track table</source>
        <translation>không có bảng track</translation>
    </message>
</context>
<context>
    <name>OnScreenNotes</name>
    <message>
        <source>Mute</source>
        <translation>Tắt tiếng</translation>
    </message>
    <message>
        <source>Volume %1 %</source>
        <translation>Âm lượng %1 %</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Chapter %1 / %2</source>
        <translation>Chương %1 / %2</translation>
    </message>
    <message>
        <source>Track %1 / %2</source>
        <translation>Track %1 / %2</translation>
    </message>
    <message>
        <source>Left channel</source>
        <translation>Kênh trái</translation>
    </message>
    <message>
        <source>Right channel</source>
        <translation>Kênh phải</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>Speed %1x</source>
        <translation>Tốc độ %1x</translation>
    </message>
    <message>
        <source>A-B loop off</source>
        <translation>Đã tắt vòng lặp A-B</translation>
    </message>
    <message>
        <source>Loop from A %1</source>
        <translation>Vòng lặp từ A %1</translation>
    </message>
    <message>
        <source>Loop A %1 to B %2</source>
        <translation>Vòng lặp A %1 đến B %2</translation>
    </message>
    <message>
        <source>Audio delay %1 ms</source>
        <translation>Độ trễ âm thanh %1 ms</translation>
    </message>
    <message>
        <source>Deinterlacing on</source>
        <translation>Đã bật khử xen kẽ</translation>
    </message>
    <message>
        <source>Deinterlacing off</source>
        <translation>Đã tắt khử xen kẽ</translation>
    </message>
    <message>
        <source>Screenshot saved: %1</source>
        <translation>Đã lưu ảnh chụp màn hình: %1</translation>
    </message>
    <message>
        <source>The screenshot could not be saved to %1.</source>
        <translation>Không thể lưu ảnh chụp màn hình vào %1.</translation>
    </message>
</context>
<context>
    <name>PbcNavigator</name>
    <message>
        <source>The disc&apos;s menu lists lead round in a loop without playing anything or waiting (at byte %1 of %2).</source>
        <translation>Các danh sách menu của đĩa quay vòng mãi mà không phát hay chờ gì (tại byte %1 của %2).</translation>
    </message>
</context>
<context>
    <name>PlaybackControl</name>
    <message>
        <source>The disc has no %1.</source>
        <translation>Đĩa không có %1.</translation>
    </message>
    <message>
        <source>track %1</source>
        <translation>track %1</translation>
    </message>
    <message>
        <source>entry point %1</source>
        <translation>điểm vào %1</translation>
    </message>
    <message>
        <source>segment item %1</source>
        <translation>mục phân đoạn %1</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>không có gì</translation>
    </message>
    <message>
        <source>lies past the end of the file (%1 bytes)</source>
        <translation>nằm sau cuối tệp (%1 byte)</translation>
    </message>
    <message>
        <source>is cut short: it needs %1 bytes, the file ends after %2</source>
        <translation>bị cụt: cần %1 byte, tệp kết thúc sau %2</translation>
    </message>
    <message>
        <source>is of no known kind (type %1)</source>
        <translation>thuộc loại không rõ (loại %1)</translation>
    </message>
    <message>
        <source>The disc&apos;s %1 is cut short (%2 bytes).</source>
        <translation>%1 của đĩa bị cụt (%2 byte).</translation>
    </message>
    <message>
        <source>The disc&apos;s %1 is not a Video CD&apos;s.</source>
        <translation>%1 của đĩa không thuộc về Video CD.</translation>
    </message>
    <message>
        <source>The disc&apos;s %1 gives no offset multiplier.</source>
        <translation>%1 của đĩa không cho hệ số độ lệch.</translation>
    </message>
    <message>
        <source>The disc&apos;s %1 is empty.</source>
        <translation>%1 của đĩa trống.</translation>
    </message>
    <message>
        <source>The disc&apos;s %1 names no first list.</source>
        <translation>%1 của đĩa không nêu danh sách đầu tiên.</translation>
    </message>
    <message>
        <source>The disc&apos;s menu list at byte %1 of %2 %3.</source>
        <translation>Danh sách menu của đĩa tại byte %1 của %2 %3.</translation>
    </message>
    <message>
        <source>The disc&apos;s %1 has no list %2.</source>
        <translation>%1 của đĩa không có danh sách %2.</translation>
    </message>
    <message>
        <source>The disc&apos;s %1 has no entry point %2.</source>
        <translation>%1 của đĩa không có điểm vào %2.</translation>
    </message>
</context>
<context>
    <name>PreferenceSaver</name>
    <message>
        <source>The preferences could not be saved: another program is using the preferences file.</source>
        <translation>Không lưu được thiết lập: một chương trình khác đang dùng tệp thiết lập.</translation>
    </message>
    <message>
        <source>The preferences file </source>
        <translation>Tệp thiết lập </translation>
    </message>
    <message>
        <source> is in use by another program. The preferences stay in force until the player is closed; press Ok in the Options again to save them.</source>
        <translation> đang được một chương trình khác dùng. Thiết lập vẫn có hiệu lực cho đến khi đóng trình phát; hãy nhấn OK trong Tùy chọn lần nữa để lưu.</translation>
    </message>
    <message>
        <source>The preferences could not be saved: the preferences file cannot be written.</source>
        <translation>Không lưu được thiết lập: không ghi được tệp thiết lập.</translation>
    </message>
    <message>
        <source>The preferences file %1 cannot be written: the disk may be full or read-only, or the file may not be writable. The preferences stay in force until the player is closed.</source>
        <translation>Không ghi được tệp thiết lập %1: có thể đĩa đã đầy hoặc chỉ đọc, hoặc không được phép ghi tệp. Thiết lập vẫn có hiệu lực cho đến khi đóng trình phát.</translation>
    </message>
</context>
<context>
    <name>RecentFiles</name>
    <message>
        <source>The file &apos;%1&apos; could not be found ...!</source>
        <translation>Không tìm thấy tệp &apos;%1&apos; ...!</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 không phải tệp thông thường.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Không mở được %1: %2</translation>
    </message>
    <message>
        <source>Cannot read %1%2</source>
        <translation>Không đọc được %1%2</translation>
    </message>
    <message>
        <source>: it ends early</source>
        <translation>: tệp kết thúc sớm</translation>
    </message>
    <message>
        <source>%1 is missing.</source>
        <translation>%1 không có.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>Không đọc được %1: %2</translation>
    </message>
</context>
<context>
    <name>RemoteControl</name>
    <message>
        <source>Track %1</source>
        <translation>Track %1</translation>
    </message>
</context>
<context>
    <name>ResumeKeeper</name>
    <message>
        <source>Resumed at %1</source>
        <translation>Phát tiếp từ %1</translation>
    </message>
    <message>
        <source>Home plays it from the beginning.</source>
        <translation>Nhấn Home để phát lại từ đầu.</translation>
    </message>
</context>
<context>
    <name>StripInteraction</name>
    <message>
        <source>More Tracks Found : %1 </source>
        <translation>Tìm thấy thêm track : %1 </translation>
    </message>
</context>
<context>
    <name>TrackMenus</name>
    <message>
        <source>Track %1</source>
        <translation>Track %1</translation>
    </message>
    <message>
        <source>Load Subtitle File</source>
        <translation>Nạp tệp phụ đề</translation>
    </message>
    <message>
        <source>Subtitles (*.srt *.ass *.ssa *.vtt *.sub)</source>
        <translation>Phụ đề (*.srt *.ass *.ssa *.vtt *.sub)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Mọi tệp (*)</translation>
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
        <translation> Danh sách thêm track ...</translation>
    </message>
    <message>
        <source>No Drive Selected to play ...!</source>
        <translation>Chưa chọn ổ đĩa để phát ...!</translation>
    </message>
    <message>
        <source>No files found to play or CD is not a video CD ...!</source>
        <translation>Không tìm thấy tệp để phát hoặc đĩa CD không phải Video CD ...!</translation>
    </message>
    <message>
        <source>No files found to play at drive %1, please click &apos;Open File&apos; menu ...</source>
        <translation>Không tìm thấy tệp để phát trên ổ %1, hãy chọn menu &apos;Mở tệp&apos; ...</translation>
    </message>
    <message>
        <source>Error while accessing the drive %1!</source>
        <translation>Lỗi khi truy cập ổ %1!</translation>
    </message>
    <message>
        <source>Do you want to disable AutoPlay on Start ?</source>
        <translation>Bạn có muốn tắt Tự phát khi khởi động không?</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>Track %1</translation>
    </message>
    <message>
        <source>Track %1, %2 MB</source>
        <translation>Track %1, %2 MB</translation>
    </message>
    <message>
        <source>More tracks</source>
        <translation>Thêm track</translation>
    </message>
</context>
<context>
    <name>TrackStrip</name>
    <message>
        <source> Play List </source>
        <translation> Danh sách phát </translation>
    </message>
</context>
<context>
    <name>codec_probe</name>
    <message>
        <source>format tag 0x%1</source>
        <translation>thẻ định dạng 0x%1</translation>
    </message>
    <message>
        <source>%1 video decoder</source>
        <translation>Bộ giải mã video %1</translation>
    </message>
    <message>
        <source>%1 audio decoder</source>
        <translation>Bộ giải mã âm thanh %1</translation>
    </message>
    <message>
        <source>Video decoder for an unknown format</source>
        <translation>Bộ giải mã video cho một định dạng không rõ</translation>
    </message>
    <message>
        <source>Audio decoder for an unknown format</source>
        <translation>Bộ giải mã âm thanh cho một định dạng không rõ</translation>
    </message>
    <message>
        <source>Video decoder for %1</source>
        <translation>Bộ giải mã video cho %1</translation>
    </message>
    <message>
        <source>Audio decoder for %1</source>
        <translation>Bộ giải mã âm thanh cho %1</translation>
    </message>
    <message>
        <source>Video decoder for &apos;%1&apos;</source>
        <translation>Bộ giải mã video cho &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Audio decoder for &apos;%1&apos;</source>
        <translation>Bộ giải mã âm thanh cho &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Hiện không có thông tin hệ thống</translation>
    </message>
    <message>
        <source>© 2024 The Orvane team</source>
        <translation>© 2024 Nhóm Orvane</translation>
    </message>
    <message>
        <source>Made in Leeds, England</source>
        <translation>Sản xuất tại Leeds, Anh</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Thông tin hệ thống...</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t show About window when Orvane starts.</source>
        <translation>&amp;Không hiện cửa sổ Giới thiệu khi Orvane khởi động.</translation>
    </message>
    <message>
        <source> is free to use and to share unchanged. It plays Video CDs, disc images and media files; the discs and codecs you play keep their own licences.</source>
        <translation> được dùng miễn phí và chia sẻ nguyên vẹn. Chương trình phát Video CD, ảnh đĩa và tệp đa phương tiện; các đĩa và codec bạn dùng vẫn theo giấy phép riêng của chúng.</translation>
    </message>
    <message>
        <source>This program comes with no warranty. Its authors are not liable for any loss or damage arising from its use.</source>
        <translation>Chương trình này không kèm bảo hành nào. Các tác giả không chịu trách nhiệm về bất kỳ mất mát hay thiệt hại nào do việc sử dụng nó.</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Phiên bản %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>frmCodecList</name>
    <message>
        <source> : Download Codec</source>
        <translation> : Tải codec</translation>
    </message>
    <message>
        <source>Following is the list of CODECs (Media Driver Files), you need to download and install from the listed download locations, in order to play this type of media.</source>
        <translation>Dưới đây là danh sách CODEC (tệp trình điều khiển đa phương tiện) bạn cần tải về và cài đặt từ các địa chỉ đã nêu để phát được loại tệp này.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Đón&amp;g</translation>
    </message>
    <message>
        <source>To play this file your system needs the following codecs to be installed : </source>
        <translation>Để phát tệp này, hệ thống của bạn cần cài đặt các codec sau : </translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source> : Options</source>
        <translation> : Tùy chọn</translation>
    </message>
    <message>
        <source>By default use this Drive to play media :</source>
        <translation>Mặc định dùng ổ đĩa này để phát :</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Hủy</translation>
    </message>
    <message>
        <source>&amp;AutoPlay On Start</source>
        <translation>&amp;Tự phát khi khởi động</translation>
    </message>
    <message>
        <source>&amp;Continous Tracks/Fles Play</source>
        <translation>Phát &amp;liên tục các track/tệp</translation>
    </message>
    <message>
        <source>&amp;Play Loop</source>
        <translation>Phát &amp;lặp lại</translation>
    </message>
    <message>
        <source>&amp;Resume where playback was left</source>
        <translation>Phát tiếp từ &amp;chỗ đã dừng</translation>
    </message>
</context>
<context>
    <name>localmedia</name>
    <message>
        <source>The file &apos;%1&apos; does not exist.</source>
        <translation>Tệp &apos;%1&apos; không tồn tại.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a folder, not a file.</source>
        <translation>&apos;%1&apos; là thư mục, không phải tệp.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an ordinary file (a pipe, a device or a socket) and cannot be played.</source>
        <translation>&apos;%1&apos; không phải tệp thông thường (mà là pipe, thiết bị hay socket) nên không phát được.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; cannot be read.</source>
        <translation>Không đọc được tệp &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; is too large for a subtitle file (%2 MB; subtitle files are smaller than %3 MB).</source>
        <translation>Tệp &apos;%1&apos; quá lớn để là tệp phụ đề (%2 MB; tệp phụ đề nhỏ hơn %3 MB).</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; is no subtitle file: it holds a line longer than %2 kB.</source>
        <translation>Tệp &apos;%1&apos; không phải tệp phụ đề: tệp có một dòng dài hơn %2 kB.</translation>
    </message>
</context>
</TS>
