<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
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
        <translation>用法：orvane-player [--] [檔案 | URL]...
播放 VCD、VCD 光碟映像檔或媒體檔案。

  檔案, URL      要播放的檔案；給出多個時，播放第一個存在的檔案
                 （含空格的路徑無需加引號）
  --             其後的每個參數都是檔案，即使以 &apos;-&apos; 開頭
  -h, --help     顯示此說明並結束
      --version  顯示版本並結束

不指定檔案時，播放器顯示「檔案 &gt; 選項」中選定的 VCD 磁碟機。
</translation>
    </message>
</context>
<context>
    <name>ControlBar</name>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Volume (muted)</source>
        <translation>音量（靜音）</translation>
    </message>
</context>
<context>
    <name>DiscMenuPlayer</name>
    <message>
        <source>Error : </source>
        <translation>錯誤：</translation>
    </message>
    <message>
        <source>The disc has no %1 for its menus.</source>
        <translation>光碟缺少其選單所需的%1。</translation>
    </message>
</context>
<context>
    <name>DiscPaths</name>
    <message>
        <source>Path not found: %1</source>
        <translation>找不到路徑：%1</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>找不到檔案：%1</translation>
    </message>
</context>
<context>
    <name>DiscReader</name>
    <message>
        <source>%1 is neither a disc drive nor a disc image.</source>
        <translation>%1 既不是光碟磁碟機，也不是光碟映像檔。</translation>
    </message>
    <message>
        <source>no ISO 9660 file system</source>
        <translation>沒有 ISO 9660 檔案系統</translation>
    </message>
    <message>
        <source>damaged folder %1</source>
        <translation>資料夾 %1 已損壞</translation>
    </message>
    <message>
        <source>libcdio found it inconsistent: %1</source>
        <translation>libcdio 發現其內容不一致：%1</translation>
    </message>
    <message>
        <source>The device is not ready.</source>
        <translation>裝置未就緒。</translation>
    </message>
    <message>
        <source>The disc image %1 cannot be read</source>
        <translation>無法讀取光碟映像檔 %1</translation>
    </message>
    <message>
        <source>Cannot make a temporary folder: %1</source>
        <translation>無法建立暫存資料夾：%1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>無法寫入 %1：%2</translation>
    </message>
    <message>
        <source>Cannot link %1 for reading.</source>
        <translation>無法為讀取而連結 %1。</translation>
    </message>
    <message>
        <source>The disc image %1</source>
        <translation>光碟映像檔 %1</translation>
    </message>
    <message>
        <source>There is no cue sheet beside %1.</source>
        <translation>%1 旁邊沒有 CUE 檔案。</translation>
    </message>
    <message>
        <source>folder %1</source>
        <translation>資料夾 %1</translation>
    </message>
    <message>
        <source>sector %1 lies past the end of the disc</source>
        <translation>扇區 %1 超出了光碟末尾</translation>
    </message>
    <message>
        <source>sector %1</source>
        <translation>扇區 %1</translation>
    </message>
    <message>
        <source>There is no folder %1 on %2.</source>
        <translation>%2 上沒有資料夾 %1。</translation>
    </message>
    <message>
        <source>There is no file %1 on %2.</source>
        <translation>%2 上沒有檔案 %1。</translation>
    </message>
    <message>
        <source>The file %1 on %2 is larger than %3 bytes.</source>
        <translation>%2 上的檔案 %1 大於 %3 位元組。</translation>
    </message>
    <message>
        <source>Invalid read of a disc file.</source>
        <translation>讀取光碟檔案的方式無效。</translation>
    </message>
</context>
<context>
    <name>DriveProbe</name>
    <message>
        <source>&amp;Play Video CD</source>
        <translation>播放 VCD(&amp;P)</translation>
    </message>
    <message>
        <source>No CD-Drive found...</source>
        <translation>找不到光碟機...</translation>
    </message>
    <message>
        <source>The CD device gave an answer that is not true or false: </source>
        <translation>光碟機傳回的回應既非真也非假：</translation>
    </message>
    <message>
        <source>No CD is present or unable to access the Drive.</source>
        <translation>磁碟機中沒有光碟，或無法存取磁碟機。</translation>
    </message>
    <message>
        <source>CD is already in use by some other application.</source>
        <translation>光碟正被其他應用程式使用。</translation>
    </message>
    <message>
        <source>Error accessing CD. </source>
        <translation>存取光碟時出錯。</translation>
    </message>
    <message>
        <source>The disc image %1 holds no Video CD (no MPEGAV, MPEGSAV or MPEG2 folder).</source>
        <translation>光碟映像檔 %1 中沒有 VCD（沒有 MPEGAV、MPEGSAV 或 MPEG2 資料夾）。</translation>
    </message>
</context>
<context>
    <name>EngineChrome</name>
    <message>
        <source>Opening...</source>
        <translation>正在開啟...</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就緒</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>正在播放</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暫停</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>播放(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>停止(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Default Size</source>
        <translation>預設大小(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Half Size</source>
        <translation>一半大小(&amp;H)</translation>
    </message>
    <message>
        <source>D&amp;ouble Size</source>
        <translation>雙倍大小(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>全螢幕(&amp;F)</translation>
    </message>
    <message>
        <source>P&amp;roperties...</source>
        <translation>內容(&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>暫停(&amp;P)</translation>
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
        <translation>媒體播放器說明

畫面上的按鍵
空格鍵：播放或暫停
左/右方向鍵：後退或前進 %1 秒
Esc 或雙擊：離開全螢幕
按滑鼠右鍵：選單

%2（用戶端 API %3）
FFmpeg %4</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>內容</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>檔案：%1</translation>
    </message>
    <message>
        <source>Picture: %1 x %2</source>
        <translation>畫面：%1 x %2</translation>
    </message>
    <message>
        <source>Video codec: %1</source>
        <translation>視訊編解碼器：%1</translation>
    </message>
    <message>
        <source>Audio codec: %1</source>
        <translation>音訊編解碼器：%1</translation>
    </message>
    <message>
        <source>Length: %1</source>
        <translation>長度：%1</translation>
    </message>
</context>
<context>
    <name>EntryPoints</name>
    <message>
        <source>The disc&apos;s list of entry points is damaged: %1.</source>
        <translation>光碟的進入點清單已損壞：%1。</translation>
    </message>
    <message>
        <source>a number is not decimal</source>
        <translation>有數字不是十進位數字</translation>
    </message>
    <message>
        <source>it does not begin with ENTRYVCD or ENTRYSVD</source>
        <translation>清單不是以 ENTRYVCD 或 ENTRYSVD 開頭</translation>
    </message>
    <message>
        <source>it counts %1 entries, more than %2</source>
        <translation>清單記有 %1 個入口，超過了 %2 個</translation>
    </message>
    <message>
        <source>it ends before its %1 entries</source>
        <translation>清單在 %1 個入口結束之前就已結束</translation>
    </message>
    <message>
        <source>entry %1 has no valid address</source>
        <translation>入口 %1 沒有有效位址</translation>
    </message>
    <message>
        <source>entry %1 lies outside the tracks</source>
        <translation>入口 %1 位於曲目之外</translation>
    </message>
</context>
<context>
    <name>ErrorReporter</name>
    <message>
        <source>Error : </source>
        <translation>錯誤：</translation>
    </message>
    <message>
        <source> :: Download URL = </source>
        <translation> :: 下載位址 = </translation>
    </message>
    <message>
        <source>Warning : </source>
        <translation>警告：</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Error : </source>
        <translation>錯誤：</translation>
    </message>
    <message>
        <source>Could not find the file &apos;%1&apos; ...!</source>
        <translation>找不到檔案「%1」...！</translation>
    </message>
    <message>
        <source>Select a media file ...</source>
        <translation>選擇媒體檔案...</translation>
    </message>
    <message>
        <source>Playing a video</source>
        <translation>正在播放影片</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>More CD Tracks List</source>
        <translation>更多 CD 曲目清單</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>確定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
<context>
    <name>GlFrames</name>
    <message>
        <source>The picture cannot be drawn with OpenGL here.</source>
        <translation>此處無法用 OpenGL 繪製畫面。</translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>The help file &apos;%1&apos; could not be shown: no web browser or other program to show it was found.</source>
        <translation>無法顯示說明檔案「%1」：找不到可以顯示它的網頁瀏覽器或其他程式。</translation>
    </message>
</context>
<context>
    <name>ImageSheets</name>
    <message>
        <source>unterminated quoted name</source>
        <translation>名稱缺少結束引號</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; named in %2</source>
        <translation>%2 中指定的檔案「%1」</translation>
    </message>
    <message>
        <source> is missing.</source>
        <translation>不存在。</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1，第 %2 行：%3</translation>
    </message>
    <message>
        <source>%1 is not a cue sheet.</source>
        <translation>%1 不是 CUE 檔案。</translation>
    </message>
    <message>
        <source>only one data file is supported</source>
        <translation>僅支援一個資料檔</translation>
    </message>
    <message>
        <source>FILE after TRACK</source>
        <translation>FILE 位於 TRACK 之後</translation>
    </message>
    <message>
        <source>a FILE line needs a name and a type</source>
        <translation>FILE 行需要名稱和類型</translation>
    </message>
    <message>
        <source>file type %1 is not supported</source>
        <translation>不支援檔案類型 %1</translation>
    </message>
    <message>
        <source>TRACK before FILE</source>
        <translation>TRACK 位於 FILE 之前</translation>
    </message>
    <message>
        <source>a TRACK line needs a number and a mode</source>
        <translation>TRACK 行需要編號和模式</translation>
    </message>
    <message>
        <source>track mode %1 is not supported</source>
        <translation>不支援軌道模式 %1</translation>
    </message>
    <message>
        <source>more than 99 tracks</source>
        <translation>軌道超過 99 條</translation>
    </message>
    <message>
        <source>%1 before TRACK</source>
        <translation>%1 位於 TRACK 之前</translation>
    </message>
    <message>
        <source>an INDEX line needs a number and a time</source>
        <translation>INDEX 行需要編號和時間</translation>
    </message>
    <message>
        <source>a PREGAP line needs a time</source>
        <translation>PREGAP 行需要時間</translation>
    </message>
    <message>
        <source>not a cue sheet</source>
        <translation>不是 CUE 檔案</translation>
    </message>
    <message>
        <source>%1 is not a TOC file.</source>
        <translation>%1 不是 TOC 檔案。</translation>
    </message>
    <message>
        <source>unbalanced }</source>
        <translation>} 沒有對應的 {</translation>
    </message>
    <message>
        <source>one disc type belongs before the first track</source>
        <translation>第一條軌道之前應有且只有一個光碟類型</translation>
    </message>
    <message>
        <source>sub-channel mode %1 is not supported</source>
        <translation>不支援子通道模式 %1</translation>
    </message>
    <message>
        <source>the track before names no file</source>
        <translation>前一條軌道沒有指定檔案</translation>
    </message>
    <message>
        <source>each track names one file</source>
        <translation>每條軌道只能指定一個檔案</translation>
    </message>
    <message>
        <source>a file name must be quoted</source>
        <translation>檔名必須加引號</translation>
    </message>
    <message>
        <source>images in more than one data file are not supported</source>
        <translation>不支援由多個資料檔組成的映像</translation>
    </message>
    <message>
        <source>the name of %1 cannot be handed over</source>
        <translation>無法傳遞 %1 的名稱</translation>
    </message>
    <message>
        <source>%1 is not a byte offset</source>
        <translation>%1 不是位元組偏移量</translation>
    </message>
    <message>
        <source>%1 is not a time as mm:ss:ff</source>
        <translation>%1 不是 mm:ss:ff 格式的時間</translation>
    </message>
    <message>
        <source>the length runs past the end of the file</source>
        <translation>長度超出了檔案末尾</translation>
    </message>
    <message>
        <source>unexpected %1</source>
        <translation>意外的 %1</translation>
    </message>
    <message>
        <source>%1 before the first track</source>
        <translation>%1 位於第一條軌道之前</translation>
    </message>
    <message>
        <source>%1 needs a time as mm:ss:ff</source>
        <translation>%1 需要 mm:ss:ff 格式的時間</translation>
    </message>
    <message>
        <source>not a TOC file</source>
        <translation>不是 TOC 檔案</translation>
    </message>
    <message>
        <source>The path of the data file of %1 is too long.</source>
        <translation>%1 的資料檔路徑太長。</translation>
    </message>
</context>
<context>
    <name>MediaOpener</name>
    <message>
        <source>Error : </source>
        <translation>錯誤：</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Play Video CD</source>
        <translation>播放 VCD(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Open File ...</source>
        <translation>開啟檔案(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>關閉(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>選項(&amp;O)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>結束(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Action</source>
        <translation>播放(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>播放(&amp;P)</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>暫停(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>停止(&amp;S)</translation>
    </message>
    <message>
        <source>Pause &amp;&amp; &amp;Minimize</source>
        <translation>暫停並最小化(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Audio</source>
        <translation>音軌(&amp;A)</translation>
    </message>
    <message>
        <source>Su&amp;btitles</source>
        <translation>字幕(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>關閉(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Load Subtitle File ...</source>
        <translation>載入字幕檔(&amp;L)...</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>大小(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Default 100%</source>
        <translation>預設 100%(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Half 50%</source>
        <translation>一半 50%(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Double 200%</source>
        <translation>雙倍 200%(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>全螢幕(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Context Menu</source>
        <translation>選單(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>說明主題</translation>
    </message>
    <message>
        <source>&amp;Media Player Help</source>
        <translation>媒體播放器說明(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;About ...</source>
        <translation>關於(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Next Chapter</source>
        <translation>下一章節(&amp;N)</translation>
    </message>
    <message>
        <source>Pre&amp;vious Chapter</source>
        <translation>上一章節(&amp;V)</translation>
    </message>
    <message>
        <source>Audio &amp;Channel</source>
        <translation>聲道(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Stereo</source>
        <translation>立體聲(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>左聲道(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>右聲道(&amp;R)</translation>
    </message>
    <message>
        <source>Ne&amp;xt Track</source>
        <translation>下一曲目(&amp;X)</translation>
    </message>
    <message>
        <source>P&amp;revious Track</source>
        <translation>上一曲目(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Slower</source>
        <translation>減速(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Faster</source>
        <translation>加速(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Normal Speed</source>
        <translation>正常速度(&amp;N)</translation>
    </message>
    <message>
        <source>Pla&amp;yback Speed</source>
        <translation>播放速度(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;Disc Menu</source>
        <translation>光碟選單(&amp;D)</translation>
    </message>
    <message>
        <source>R&amp;eturn</source>
        <translation>返回(&amp;E)</translation>
    </message>
    <message>
        <source>De&amp;fault Choice</source>
        <translation>預設選項(&amp;F)</translation>
    </message>
    <message>
        <source>A-B &amp;Loop</source>
        <translation>A-B 循環(&amp;L)</translation>
    </message>
    <message>
        <source>Nex&amp;t Frame</source>
        <translation>下一格(&amp;T)</translation>
    </message>
    <message>
        <source>Previ&amp;ous Frame</source>
        <translation>上一格(&amp;O)</translation>
    </message>
    <message>
        <source>Take Screens&amp;hot</source>
        <translation>擷取畫面(&amp;H)</translation>
    </message>
    <message>
        <source>Aud&amp;io Delay</source>
        <translation>音訊延遲(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>延後(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Earlier</source>
        <translation>提前(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;No Delay</source>
        <translation>無延遲(&amp;N)</translation>
    </message>
    <message>
        <source>De&amp;interlace</source>
        <translation>去交錯(&amp;I)</translation>
    </message>
</context>
<context>
    <name>Module1</name>
    <message>
        <source>All Media files (*.dat;*.avi;*.qt;*.mpeg;*.mpg)</source>
        <translation>所有媒體檔案 (*.dat;*.avi;*.qt;*.mpeg;*.mpg)</translation>
    </message>
    <message>
        <source>Video CD/Movie files (*.dat)</source>
        <translation>VCD/影片檔案 (*.dat)</translation>
    </message>
    <message>
        <source>MPEG files (*.mpg;*.mpeg;*.mp3)</source>
        <translation>MPEG 檔案 (*.mpg;*.mpeg;*.mp3)</translation>
    </message>
    <message>
        <source>AVI files (*.avi)</source>
        <translation>AVI 檔案 (*.avi)</translation>
    </message>
    <message>
        <source>QuickTime files (*.qt)</source>
        <translation>QuickTime 檔案 (*.qt)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>所有檔案 (*.*)</translation>
    </message>
    <message>
        <source>Everything Orvane Player plays, disc images included</source>
        <translation>Orvane Player 可播放的所有檔案（包括光碟映像檔）</translation>
    </message>
</context>
<context>
    <name>MpvAudio</name>
    <message>
        <source>There is no speed %1.</source>
        <translation>沒有 %1 這一速度。</translation>
    </message>
    <message>
        <source>The speed could not be changed.</source>
        <translation>無法更改速度。</translation>
    </message>
    <message>
        <source>There is no audio channel %1.</source>
        <translation>沒有聲道 %1。</translation>
    </message>
    <message>
        <source>The audio channel could not be chosen.</source>
        <translation>無法選擇聲道。</translation>
    </message>
    <message>
        <source>No audio output device could be opened; the sound is off.</source>
        <translation>無法開啟任何音訊輸出裝置，聲音已關閉。</translation>
    </message>
</context>
<context>
    <name>MpvControls</name>
    <message>
        <source>No media is open.</source>
        <translation>沒有開啟任何媒體。</translation>
    </message>
    <message>
        <source>The loop could not be set.</source>
        <translation>無法設定循環。</translation>
    </message>
    <message>
        <source>There is no delay %1.</source>
        <translation>沒有延遲 %1。</translation>
    </message>
    <message>
        <source>The audio delay could not be changed.</source>
        <translation>無法變更音訊延遲。</translation>
    </message>
    <message>
        <source>Deinterlacing could not be changed.</source>
        <translation>無法切換去交錯。</translation>
    </message>
</context>
<context>
    <name>MpvEngine</name>
    <message>
        <source>its format is not recognised or the file is damaged.</source>
        <translation>無法識別其格式，或檔案已損壞。</translation>
    </message>
    <message>
        <source>it could not be read.</source>
        <translation>無法讀取該檔案。</translation>
    </message>
    <message>
        <source>no audio output device could be opened.</source>
        <translation>無法開啟任何音訊輸出裝置。</translation>
    </message>
    <message>
        <source>its picture could not be shown.</source>
        <translation>無法顯示其畫面。</translation>
    </message>
    <message>
        <source>it holds no sound or picture that can be decoded.</source>
        <translation>檔案中沒有可以解碼的聲音或畫面。</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全螢幕</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; could not be played: %2</source>
        <translation>無法播放檔案「%1」：%2</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; cannot be played: it needs a decoder that is not installed (%2).</source>
        <translation>無法播放檔案「%1」：它需要的解碼器尚未安裝（%2）。</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>未指定檔名。</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; could not be opened.</source>
        <translation>無法開啟檔案「%1」。</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; did not open within %2 seconds.</source>
        <translation>檔案「%1」未能在 %2 秒內開啟。</translation>
    </message>
    <message>
        <source>No media is open.</source>
        <translation>沒有開啟任何媒體。</translation>
    </message>
    <message>
        <source>The display size %1 is not one of 0 to 3.</source>
        <translation>顯示大小 %1 不在 0 到 3 之間。</translation>
    </message>
    <message>
        <source>The video border must be 0 to 1000 pixels, not %1.</source>
        <translation>視訊邊框必須為 0 到 1000 像素，而不是 %1。</translation>
    </message>
    <message>
        <source>There is no dialog number %1.</source>
        <translation>沒有編號為 %1 的對話方塊。</translation>
    </message>
    <message>
        <source>There is no missing codec number %1.</source>
        <translation>沒有編號為 %1 的缺失編解碼器。</translation>
    </message>
    <message>
        <source>The film plays without it.</source>
        <translation>影片將在沒有它的情況下播放。</translation>
    </message>
    <message>
        <source>unrecognized file format</source>
        <translation>無法識別的檔案格式</translation>
    </message>
    <message>
        <source>loading failed</source>
        <translation>載入失敗</translation>
    </message>
    <message>
        <source>audio output initialization failed</source>
        <translation>音訊輸出初始化失敗</translation>
    </message>
    <message>
        <source>video output initialization failed</source>
        <translation>視訊輸出初始化失敗</translation>
    </message>
    <message>
        <source>no audio or video data played</source>
        <translation>沒有播放任何音訊或視訊資料</translation>
    </message>
    <message>
        <source>missing codec</source>
        <translation>缺少編解碼器</translation>
    </message>
    <message>
        <source>timeout</source>
        <translation>逾時</translation>
    </message>
</context>
<context>
    <name>MpvSession</name>
    <message>
        <source>The media engine (libmpv) could not be started.</source>
        <translation>無法啟動媒體引擎 (libmpv)。</translation>
    </message>
</context>
<context>
    <name>MpvTracks</name>
    <message>
        <source>There are no tracks of the kind &apos;%1&apos;.</source>
        <translation>沒有「%1」類型的軌道。</translation>
    </message>
    <message>
        <source>There is no subtitle track %1.</source>
        <translation>沒有字幕軌道 %1。</translation>
    </message>
    <message>
        <source>There is no sound track %1.</source>
        <translation>沒有音軌 %1。</translation>
    </message>
    <message>
        <source>The track could not be chosen.</source>
        <translation>無法選擇該軌道。</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; holds no subtitles that can be read.</source>
        <translation>檔案「%1」中沒有可讀取的字幕。</translation>
    </message>
</context>
<context>
    <name>NeroImage</name>
    <message>
        <source>damaged Nero image: </source>
        <translation>Nero 映像已損壞：</translation>
    </message>
    <message>
        <source>more than one track table</source>
        <translation>軌道表不止一個</translation>
    </message>
    <message>
        <source>the %1 table holds no track</source>
        <translation>%1 表中沒有軌道</translation>
    </message>
    <message>
        <source>the %1 table holds %2 tracks; a disc holds at most %3</source>
        <translation>%1 表中有 %2 條軌道，而一張光碟最多只有 %3 條</translation>
    </message>
    <message>
        <source>track %1 lies past the end of the data (bytes %2 to %3 of %4)</source>
        <translation>軌道 %1 超出了資料末尾（%4 位元組中的第 %2 到 %3 位元組）</translation>
    </message>
    <message>
        <source>the %1 table of %2 bytes is not made of %3-byte entries</source>
        <translation>%2 位元組的 %1 表不是由 %3 位元組的條目組成的</translation>
    </message>
    <message>
        <source>track %1 has the unknown mode %2</source>
        <translation>軌道 %1 的模式 %2 未知</translation>
    </message>
    <message>
        <source>track %1 is not made of whole sectors</source>
        <translation>軌道 %1 不是由完整扇區組成的</translation>
    </message>
    <message>
        <source>track %1 lies past 4 GiB</source>
        <translation>軌道 %1 位於 4 GiB 之後</translation>
    </message>
    <message>
        <source>the %1 table of %2 bytes is not made of 8-byte entries</source>
        <translation>%2 位元組的 %1 表不是由 8 位元組的條目組成的</translation>
    </message>
    <message>
        <source>the CUEX table holds an odd number of entries</source>
        <translation>CUEX 表的條目數為奇數</translation>
    </message>
    <message>
        <source>track %1 gives its address in a form that cannot be read</source>
        <translation>軌道 %1 的位址格式無法讀取</translation>
    </message>
    <message>
        <source>track %1 has no sectors</source>
        <translation>軌道 %1 沒有扇區</translation>
    </message>
    <message>
        <source>more than one DAO chunk</source>
        <translation>DAO 區塊不止一個</translation>
    </message>
    <message>
        <source>the %1 chunk of %2 bytes is shorter than its %3 tracks</source>
        <translation>%2 位元組的 %1 區塊比其 %3 條軌道所需的短</translation>
    </message>
    <message>
        <source>the file is too short</source>
        <translation>檔案太短</translation>
    </message>
    <message>
        <source>no NERO or NER5 footer at its end</source>
        <translation>檔案末尾沒有 NERO 或 NER5 尾部標記</translation>
    </message>
    <message>
        <source>the footer points past the end of the file</source>
        <translation>尾部標記指向了檔案末尾之後</translation>
    </message>
    <message>
        <source>the footer&apos;s chunks take %1 bytes; at most %2 are read</source>
        <translation>尾部的區塊佔 %1 位元組，最多只讀取 %2 位元組</translation>
    </message>
    <message>
        <source>the chunks end without END!</source>
        <translation>區塊結束時沒有 END!</translation>
    </message>
    <message>
        <source>the %1 chunk of %2 bytes runs past the footer</source>
        <translation>%2 位元組的 %1 區塊超出了尾部標記</translation>
    </message>
    <message>
        <source>the %1 chunk is too short</source>
        <translation>%1 區塊太短</translation>
    </message>
    <message>
        <source>CD-TEXT in a Nero image is not supported</source>
        <translation>不支援 Nero 映像中的 CD-TEXT</translation>
    </message>
    <message>
        <source>a footer mark among the chunks</source>
        <translation>區塊之間出現了尾部標記</translation>
    </message>
    <message>
        <source>no track table</source>
        <translation>沒有軌道表</translation>
    </message>
</context>
<context>
    <name>OnScreenNotes</name>
    <message>
        <source>Mute</source>
        <translation>靜音</translation>
    </message>
    <message>
        <source>Volume %1 %</source>
        <translation>音量 %1%</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Chapter %1 / %2</source>
        <translation>章節 %1 / %2</translation>
    </message>
    <message>
        <source>Track %1 / %2</source>
        <translation>曲目 %1 / %2</translation>
    </message>
    <message>
        <source>Left channel</source>
        <translation>左聲道</translation>
    </message>
    <message>
        <source>Right channel</source>
        <translation>右聲道</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>立體聲</translation>
    </message>
    <message>
        <source>Speed %1x</source>
        <translation>速度 %1x</translation>
    </message>
    <message>
        <source>A-B loop off</source>
        <translation>A-B 循環已關閉</translation>
    </message>
    <message>
        <source>Loop from A %1</source>
        <translation>循環起點 A %1</translation>
    </message>
    <message>
        <source>Loop A %1 to B %2</source>
        <translation>循環 A %1 至 B %2</translation>
    </message>
    <message>
        <source>Audio delay %1 ms</source>
        <translation>音訊延遲 %1 毫秒</translation>
    </message>
    <message>
        <source>Deinterlacing on</source>
        <translation>去交錯已開啟</translation>
    </message>
    <message>
        <source>Deinterlacing off</source>
        <translation>去交錯已關閉</translation>
    </message>
    <message>
        <source>Screenshot saved: %1</source>
        <translation>已儲存擷取畫面：%1</translation>
    </message>
    <message>
        <source>The screenshot could not be saved to %1.</source>
        <translation>無法將擷取畫面儲存至 %1。</translation>
    </message>
</context>
<context>
    <name>PbcNavigator</name>
    <message>
        <source>The disc&apos;s menu lists lead round in a loop without playing anything or waiting (at byte %1 of %2).</source>
        <translation>光碟的選單清單陷入迴圈，既不播放也不等待（位於 %2 的第 %1 位元組）。</translation>
    </message>
</context>
<context>
    <name>PlaybackControl</name>
    <message>
        <source>The disc has no %1.</source>
        <translation>光碟上沒有 %1。</translation>
    </message>
    <message>
        <source>track %1</source>
        <translation>曲目 %1</translation>
    </message>
    <message>
        <source>entry point %1</source>
        <translation>進入點 %1</translation>
    </message>
    <message>
        <source>segment item %1</source>
        <translation>片段項目 %1</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>無</translation>
    </message>
    <message>
        <source>lies past the end of the file (%1 bytes)</source>
        <translation>超出了檔案末尾（%1 位元組）</translation>
    </message>
    <message>
        <source>is cut short: it needs %1 bytes, the file ends after %2</source>
        <translation>不完整：它需要 %1 位元組，而檔案在 %2 位元組後就結束了</translation>
    </message>
    <message>
        <source>is of no known kind (type %1)</source>
        <translation>類型未知（類型 %1）</translation>
    </message>
    <message>
        <source>The disc&apos;s %1 is cut short (%2 bytes).</source>
        <translation>光碟的 %1 不完整（%2 位元組）。</translation>
    </message>
    <message>
        <source>The disc&apos;s %1 is not a Video CD&apos;s.</source>
        <translation>光碟的 %1 不屬於 VCD。</translation>
    </message>
    <message>
        <source>The disc&apos;s %1 gives no offset multiplier.</source>
        <translation>光碟的 %1 沒有給出偏移量倍數。</translation>
    </message>
    <message>
        <source>The disc&apos;s %1 is empty.</source>
        <translation>光碟的 %1 是空的。</translation>
    </message>
    <message>
        <source>The disc&apos;s %1 names no first list.</source>
        <translation>光碟的 %1 沒有指定第一個清單。</translation>
    </message>
    <message>
        <source>The disc&apos;s menu list at byte %1 of %2 %3.</source>
        <translation>光碟 %2 中第 %1 位元組處的選單清單%3。</translation>
    </message>
    <message>
        <source>The disc&apos;s %1 has no list %2.</source>
        <translation>光碟的 %1 中沒有清單 %2。</translation>
    </message>
    <message>
        <source>The disc&apos;s %1 has no entry point %2.</source>
        <translation>光碟的 %1 中沒有進入點 %2。</translation>
    </message>
</context>
<context>
    <name>PreferenceSaver</name>
    <message>
        <source>The preferences could not be saved: another program is using the preferences file.</source>
        <translation>無法儲存設定：另一個程式正在使用設定檔。</translation>
    </message>
    <message>
        <source>The preferences file </source>
        <translation>設定檔 </translation>
    </message>
    <message>
        <source> is in use by another program. The preferences stay in force until the player is closed; press Ok in the Options again to save them.</source>
        <translation> 正被另一個程式使用。這些設定在關閉播放器之前一直有效；要儲存它們，請在「選項」中再次按「確定」。</translation>
    </message>
    <message>
        <source>The preferences could not be saved: the preferences file cannot be written.</source>
        <translation>無法儲存設定：無法寫入設定檔。</translation>
    </message>
    <message>
        <source>The preferences file %1 cannot be written: the disk may be full or read-only, or the file may not be writable. The preferences stay in force until the player is closed.</source>
        <translation>無法寫入設定檔 %1：磁碟可能已滿或為唯讀，或者該檔案不可寫。這些設定在關閉播放器之前一直有效。</translation>
    </message>
</context>
<context>
    <name>RecentFiles</name>
    <message>
        <source>The file &apos;%1&apos; could not be found ...!</source>
        <translation>找不到檔案「%1」...！</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 不是普通檔案。</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>無法開啟 %1：%2</translation>
    </message>
    <message>
        <source>Cannot read %1%2</source>
        <translation>無法讀取 %1%2</translation>
    </message>
    <message>
        <source>: it ends early</source>
        <translation>：檔案提前結束</translation>
    </message>
    <message>
        <source>%1 is missing.</source>
        <translation>%1 不存在。</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>無法讀取%1：%2</translation>
    </message>
</context>
<context>
    <name>RemoteControl</name>
    <message>
        <source>Track %1</source>
        <translation>曲目 %1</translation>
    </message>
</context>
<context>
    <name>ResumeKeeper</name>
    <message>
        <source>Resumed at %1</source>
        <translation>已從 %1 處繼續播放</translation>
    </message>
    <message>
        <source>Home plays it from the beginning.</source>
        <translation>按 Home 鍵從頭播放。</translation>
    </message>
</context>
<context>
    <name>StripInteraction</name>
    <message>
        <source>More Tracks Found : %1 </source>
        <translation>找到更多曲目：%1 </translation>
    </message>
</context>
<context>
    <name>TrackMenus</name>
    <message>
        <source>Track %1</source>
        <translation>軌道 %1</translation>
    </message>
    <message>
        <source>Load Subtitle File</source>
        <translation>載入字幕檔</translation>
    </message>
    <message>
        <source>Subtitles (*.srt *.ass *.ssa *.vtt *.sub)</source>
        <translation>字幕 (*.srt *.ass *.ssa *.vtt *.sub)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有檔案 (*)</translation>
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
        <translation> 更多曲目清單...</translation>
    </message>
    <message>
        <source>No Drive Selected to play ...!</source>
        <translation>未選擇要播放的磁碟機...！</translation>
    </message>
    <message>
        <source>No files found to play or CD is not a video CD ...!</source>
        <translation>找不到可播放的檔案，或光碟不是 VCD...！</translation>
    </message>
    <message>
        <source>No files found to play at drive %1, please click &apos;Open File&apos; menu ...</source>
        <translation>磁碟機 %1 上找不到可播放的檔案，請按一下「開啟檔案」選單...</translation>
    </message>
    <message>
        <source>Error while accessing the drive %1!</source>
        <translation>存取磁碟機 %1 時出錯！</translation>
    </message>
    <message>
        <source>Do you want to disable AutoPlay on Start ?</source>
        <translation>是否關閉「啟動時自動播放」？</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>曲目 %1</translation>
    </message>
    <message>
        <source>Track %1, %2 MB</source>
        <translation>曲目 %1，%2 MB</translation>
    </message>
    <message>
        <source>More tracks</source>
        <translation>更多曲目</translation>
    </message>
</context>
<context>
    <name>TrackStrip</name>
    <message>
        <source> Play List </source>
        <translation> 播放清單 </translation>
    </message>
</context>
<context>
    <name>codec_probe</name>
    <message>
        <source>format tag 0x%1</source>
        <translation>格式標記 0x%1</translation>
    </message>
    <message>
        <source>%1 video decoder</source>
        <translation>%1 視訊解碼器</translation>
    </message>
    <message>
        <source>%1 audio decoder</source>
        <translation>%1 音訊解碼器</translation>
    </message>
    <message>
        <source>Video decoder for an unknown format</source>
        <translation>未知格式的視訊解碼器</translation>
    </message>
    <message>
        <source>Audio decoder for an unknown format</source>
        <translation>未知格式的音訊解碼器</translation>
    </message>
    <message>
        <source>Video decoder for %1</source>
        <translation>%1 的視訊解碼器</translation>
    </message>
    <message>
        <source>Audio decoder for %1</source>
        <translation>%1 的音訊解碼器</translation>
    </message>
    <message>
        <source>Video decoder for &apos;%1&apos;</source>
        <translation>「%1」的視訊解碼器</translation>
    </message>
    <message>
        <source>Audio decoder for &apos;%1&apos;</source>
        <translation>「%1」的音訊解碼器</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>目前無法取得系統資訊</translation>
    </message>
    <message>
        <source>© 2024 The Orvane team</source>
        <translation>© 2024 Orvane 團隊</translation>
    </message>
    <message>
        <source>Made in Leeds, England</source>
        <translation>英國利茲製造</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>系統資訊(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t show About window when Orvane starts.</source>
        <translation>Orvane 啟動時不顯示「關於」視窗(&amp;D)</translation>
    </message>
    <message>
        <source> is free to use and to share unchanged. It plays Video CDs, disc images and media files; the discs and codecs you play keep their own licences.</source>
        <translation> 可免費使用，並可原樣分享。它可以播放 VCD、光碟映像檔和媒體檔案；您播放的光碟和使用的編解碼器仍受其各自的授權條款約束。</translation>
    </message>
    <message>
        <source>This program comes with no warranty. Its authors are not liable for any loss or damage arising from its use.</source>
        <translation>本程式不提供任何擔保。對於因使用本程式而造成的任何損失或損害，作者概不負責。</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>版本 %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>frmCodecList</name>
    <message>
        <source> : Download Codec</source>
        <translation> : 下載編解碼器</translation>
    </message>
    <message>
        <source>Following is the list of CODECs (Media Driver Files), you need to download and install from the listed download locations, in order to play this type of media.</source>
        <translation>以下是編解碼器（媒體驅動程式檔案）清單。要播放此類媒體，您需要從所列的下載位置下載並安裝它們。</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>關閉(&amp;C)</translation>
    </message>
    <message>
        <source>To play this file your system needs the following codecs to be installed : </source>
        <translation>要播放此檔案，您的系統需要安裝以下編解碼器：</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source> : Options</source>
        <translation> : 選項</translation>
    </message>
    <message>
        <source>By default use this Drive to play media :</source>
        <translation>預設使用此磁碟機播放媒體：</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>確定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;AutoPlay On Start</source>
        <translation>啟動時自動播放(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Continous Tracks/Fles Play</source>
        <translation>連續播放曲目/檔案(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Play Loop</source>
        <translation>重複播放(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Resume where playback was left</source>
        <translation>從上次停止處繼續播放(&amp;R)</translation>
    </message>
</context>
<context>
    <name>localmedia</name>
    <message>
        <source>The file &apos;%1&apos; does not exist.</source>
        <translation>檔案「%1」不存在。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a folder, not a file.</source>
        <translation>「%1」是資料夾，不是檔案。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an ordinary file (a pipe, a device or a socket) and cannot be played.</source>
        <translation>「%1」不是普通檔案（而是管道、裝置或通訊端），無法播放。</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; cannot be read.</source>
        <translation>無法讀取檔案「%1」。</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; is too large for a subtitle file (%2 MB; subtitle files are smaller than %3 MB).</source>
        <translation>檔案「%1」太大，不是字幕檔案（%2 MB；字幕檔案小於 %3 MB）。</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; is no subtitle file: it holds a line longer than %2 kB.</source>
        <translation>檔案「%1」不是字幕檔案：其中有一行超過了 %2 kB。</translation>
    </message>
</context>
</TS>
