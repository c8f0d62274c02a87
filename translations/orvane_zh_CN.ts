<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
        <translation>用法：orvane-player [--] [文件 | URL]...
播放 VCD、VCD 光盘映像或媒体文件。

  文件, URL      要播放的文件；给出多个时，播放第一个存在的文件
                 （含空格的路径无需加引号）
  --             其后的每个参数都是文件，即使以 &apos;-&apos; 开头
  -h, --help     显示此帮助并退出
      --version  显示版本并退出

不指定文件时，播放器显示“文件 &gt; 选项”中选定的 VCD 驱动器。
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
        <translation>时间</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Volume (muted)</source>
        <translation>音量（静音）</translation>
    </message>
</context>
<context>
    <name>DiscMenuPlayer</name>
    <message>
        <source>Error : </source>
        <translation>错误：</translation>
    </message>
    <message>
        <source>The disc has no %1 for its menus.</source>
        <translation>光盘缺少其菜单所需的%1。</translation>
    </message>
</context>
<context>
    <name>DiscPaths</name>
    <message>
        <source>Path not found: %1</source>
        <translation>找不到路径：%1</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>找不到文件：%1</translation>
    </message>
</context>
<context>
    <name>DiscReader</name>
    <message>
        <source>%1 is neither a disc drive nor a disc image.</source>
        <translation>%1 既不是光盘驱动器，也不是光盘映像。</translation>
    </message>
    <message>
        <source>no ISO 9660 file system</source>
        <translation>没有 ISO 9660 文件系统</translation>
    </message>
    <message>
        <source>damaged folder %1</source>
        <translation>文件夹 %1 已损坏</translation>
    </message>
    <message>
        <source>libcdio found it inconsistent: %1</source>
        <translation>libcdio 发现其内容不一致：%1</translation>
    </message>
    <message>
        <source>The device is not ready.</source>
        <translation>设备未就绪。</translation>
    </message>
    <message>
        <source>The disc image %1 cannot be read</source>
        <translation>无法读取光盘映像 %1</translation>
    </message>
    <message>
        <source>Cannot make a temporary folder: %1</source>
        <translation>无法创建临时文件夹：%1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>Cannot link %1 for reading.</source>
        <translation>无法为读取而链接 %1。</translation>
    </message>
    <message>
        <source>The disc image %1</source>
        <translation>光盘映像 %1</translation>
    </message>
    <message>
        <source>There is no cue sheet beside %1.</source>
        <translation>%1 旁边没有 CUE 文件。</translation>
    </message>
    <message>
        <source>folder %1</source>
        <translation>文件夹 %1</translation>
    </message>
    <message>
        <source>sector %1 lies past the end of the disc</source>
        <translation>扇区 %1 超出了光盘末尾</translation>
    </message>
    <message>
        <source>sector %1</source>
        <translation>扇区 %1</translation>
    </message>
    <message>
        <source>There is no folder %1 on %2.</source>
        <translation>%2 上没有文件夹 %1。</translation>
    </message>
    <message>
        <source>There is no file %1 on %2.</source>
        <translation>%2 上没有文件 %1。</translation>
    </message>
    <message>
        <source>The file %1 on %2 is larger than %3 bytes.</source>
        <translation>%2 上的文件 %1 大于 %3 字节。</translation>
    </message>
    <message>
        <source>Invalid read of a disc file.</source>
        <translation>读取光盘文件的方式无效。</translation>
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
        <translation>未找到光驱...</translation>
    </message>
    <message>
        <source>The CD device gave an answer that is not true or false: </source>
        <translation>光驱返回的应答既非真也非假：</translation>
    </message>
    <message>
        <source>No CD is present or unable to access the Drive.</source>
        <translation>驱动器中没有光盘，或无法访问驱动器。</translation>
    </message>
    <message>
        <source>CD is already in use by some other application.</source>
        <translation>光盘正被其他应用程序使用。</translation>
    </message>
    <message>
        <source>Error accessing CD. </source>
        <translation>访问光盘时出错。</translation>
    </message>
    <message>
        <source>The disc image %1 holds no Video CD (no MPEGAV, MPEGSAV or MPEG2 folder).</source>
        <translation>光盘映像 %1 中没有 VCD（没有 MPEGAV、MPEGSAV 或 MPEG2 文件夹）。</translation>
    </message>
</context>
<context>
    <name>EngineChrome</name>
    <message>
        <source>Opening...</source>
        <translation>正在打开...</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>正在播放</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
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
        <translation>默认大小(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Half Size</source>
        <translation>一半大小(&amp;H)</translation>
    </message>
    <message>
        <source>D&amp;ouble Size</source>
        <translation>双倍大小(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>全屏(&amp;F)</translation>
    </message>
    <message>
        <source>P&amp;roperties...</source>
        <translation>属性(&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>暂停(&amp;P)</translation>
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
        <translation>媒体播放器帮助

画面上的按键
空格键：播放或暂停
左/右方向键：后退或前进 %1 秒
Esc 或双击：退出全屏
右键单击：菜单

%2（客户端 API %3）
FFmpeg %4</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>文件：%1</translation>
    </message>
    <message>
        <source>Picture: %1 x %2</source>
        <translation>画面：%1 x %2</translation>
    </message>
    <message>
        <source>Video codec: %1</source>
        <translation>视频编解码器：%1</translation>
    </message>
    <message>
        <source>Audio codec: %1</source>
        <translation>音频编解码器：%1</translation>
    </message>
    <message>
        <source>Length: %1</source>
        <translation>时长：%1</translation>
    </message>
</context>
<context>
    <name>EntryPoints</name>
    <message>
        <source>The disc&apos;s list of entry points is damaged: %1.</source>
        <translation>光盘的入口点列表已损坏：%1。</translation>
    </message>
    <message>
        <source>a number is not decimal</source>
        <translation>有数字不是十进制数</translation>
    </message>
    <message>
        <source>it does not begin with ENTRYVCD or ENTRYSVD</source>
        <translation>列表不是以 ENTRYVCD 或 ENTRYSVD 开头</translation>
    </message>
    <message>
        <source>it counts %1 entries, more than %2</source>
        <translation>列表记有 %1 个入口，超过了 %2 个</translation>
    </message>
    <message>
        <source>it ends before its %1 entries</source>
        <translation>列表在 %1 个入口结束之前就已结束</translation>
    </message>
    <message>
        <source>entry %1 has no valid address</source>
        <translation>入口 %1 没有有效地址</translation>
    </message>
    <message>
        <source>entry %1 lies outside the tracks</source>
        <translation>入口 %1 位于曲目之外</translation>
    </message>
</context>
<context>
    <name>ErrorReporter</name>
    <message>
        <source>Error : </source>
        <translation>错误：</translation>
    </message>
    <message>
        <source> :: Download URL = </source>
        <translation> :: 下载地址 = </translation>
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
        <translation>错误：</translation>
    </message>
    <message>
        <source>Could not find the file &apos;%1&apos; ...!</source>
        <translation>找不到文件“%1”...！</translation>
    </message>
    <message>
        <source>Select a media file ...</source>
        <translation>选择媒体文件...</translation>
    </message>
    <message>
        <source>Playing a video</source>
        <translation>正在播放视频</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>More CD Tracks List</source>
        <translation>更多 CD 曲目列表</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>确定(&amp;O)</translation>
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
        <translation>此处无法用 OpenGL 绘制画面。</translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>The help file &apos;%1&apos; could not be shown: no web browser or other program to show it was found.</source>
        <translation>无法显示帮助文件“%1”：找不到可以显示它的网页浏览器或其他程序。</translation>
    </message>
</context>
<context>
    <name>ImageSheets</name>
    <message>
        <source>unterminated quoted name</source>
        <translation>名称缺少结束引号</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; named in %2</source>
        <translation>%2 中指定的文件“%1”</translation>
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
        <translation>%1 不是 CUE 文件。</translation>
    </message>
    <message>
        <source>only one data file is supported</source>
        <translation>仅支持一个数据文件</translation>
    </message>
    <message>
        <source>FILE after TRACK</source>
        <translation>FILE 位于 TRACK 之后</translation>
    </message>
    <message>
        <source>a FILE line needs a name and a type</source>
        <translation>FILE 行需要名称和类型</translation>
    </message>
    <message>
        <source>file type %1 is not supported</source>
        <translation>不支持文件类型 %1</translation>
    </message>
    <message>
        <source>TRACK before FILE</source>
        <translation>TRACK 位于 FILE 之前</translation>
    </message>
    <message>
        <source>a TRACK line needs a number and a mode</source>
        <translation>TRACK 行需要编号和模式</translation>
    </message>
    <message>
        <source>track mode %1 is not supported</source>
        <translation>不支持轨道模式 %1</translation>
    </message>
    <message>
        <source>more than 99 tracks</source>
        <translation>轨道超过 99 条</translation>
    </message>
    <message>
        <source>%1 before TRACK</source>
        <translation>%1 位于 TRACK 之前</translation>
    </message>
    <message>
        <source>an INDEX line needs a number and a time</source>
        <translation>INDEX 行需要编号和时间</translation>
    </message>
    <message>
        <source>a PREGAP line needs a time</source>
        <translation>PREGAP 行需要时间</translation>
    </message>
    <message>
        <source>not a cue sheet</source>
        <translation>不是 CUE 文件</translation>
    </message>
    <message>
        <source>%1 is not a TOC file.</source>
        <translation>%1 不是 TOC 文件。</translation>
    </message>
    <message>
        <source>unbalanced }</source>
        <translation>} 没有对应的 {</translation>
    </message>
    <message>
        <source>one disc type belongs before the first track</source>
        <translation>第一条轨道之前应有且只有一个光盘类型</translation>
    </message>
    <message>
        <source>sub-channel mode %1 is not supported</source>
        <translation>不支持子通道模式 %1</translation>
    </message>
    <message>
        <source>the track before names no file</source>
        <translation>前一条轨道没有指定文件</translation>
    </message>
    <message>
        <source>each track names one file</source>
        <translation>每条轨道只能指定一个文件</translation>
    </message>
    <message>
        <source>a file name must be quoted</source>
        <translation>文件名必须加引号</translation>
    </message>
    <message>
        <source>images in more than one data file are not supported</source>
        <translation>不支持由多个数据文件组成的映像</translation>
    </message>
    <message>
        <source>the name of %1 cannot be handed over</source>
        <translation>无法传递 %1 的名称</translation>
    </message>
    <message>
        <source>%1 is not a byte offset</source>
        <translation>%1 不是字节偏移量</translation>
    </message>
    <message>
        <source>%1 is not a time as mm:ss:ff</source>
        <translation>%1 不是 mm:ss:ff 格式的时间</translation>
    </message>
    <message>
        <source>the length runs past the end of the file</source>
        <translation>长度超出了文件末尾</translation>
    </message>
    <message>
        <source>unexpected %1</source>
        <translation>意外的 %1</translation>
    </message>
    <message>
        <source>%1 before the first track</source>
        <translation>%1 位于第一条轨道之前</translation>
    </message>
    <message>
        <source>%1 needs a time as mm:ss:ff</source>
        <translation>%1 需要 mm:ss:ff 格式的时间</translation>
    </message>
    <message>
        <source>not a TOC file</source>
        <translation>不是 TOC 文件</translation>
    </message>
    <message>
        <source>The path of the data file of %1 is too long.</source>
        <translation>%1 的数据文件路径太长。</translation>
    </message>
</context>
<context>
    <name>MediaOpener</name>
    <message>
        <source>Error : </source>
        <translation>错误：</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Play Video CD</source>
        <translation>播放 VCD(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Open File ...</source>
        <translation>打开文件(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>选项(&amp;O)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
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
        <translation>暂停(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>停止(&amp;S)</translation>
    </message>
    <message>
        <source>Pause &amp;&amp; &amp;Minimize</source>
        <translation>暂停并最小化(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Audio</source>
        <translation>音轨(&amp;A)</translation>
    </message>
    <message>
        <source>Su&amp;btitles</source>
        <translation>字幕(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>关闭(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Load Subtitle File ...</source>
        <translation>加载字幕文件(&amp;L)...</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>大小(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Default 100%</source>
        <translation>默认 100%(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Half 50%</source>
        <translation>一半 50%(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Double 200%</source>
        <translation>双倍 200%(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>全屏(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Context Menu</source>
        <translation>菜单(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>帮助内容</translation>
    </message>
    <message>
        <source>&amp;Media Player Help</source>
        <translation>媒体播放器帮助(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;About ...</source>
        <translation>关于(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Next Chapter</source>
        <translation>下一章节(&amp;N)</translation>
    </message>
    <message>
        <source>Pre&amp;vious Chapter</source>
        <translation>上一章节(&amp;V)</translation>
    </message>
    <message>
        <source>Audio &amp;Channel</source>
        <translation>声道(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Stereo</source>
        <translation>立体声(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>左声道(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>右声道(&amp;R)</translation>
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
        <translation>减速(&amp;S)</translation>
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
        <translation>光盘菜单(&amp;D)</translation>
    </message>
    <message>
        <source>R&amp;eturn</source>
        <translation>返回(&amp;E)</translation>
    </message>
    <message>
        <source>De&amp;fault Choice</source>
        <translation>默认选项(&amp;F)</translation>
    </message>
    <message>
        <source>A-B &amp;Loop</source>
        <translation>A-B 循环(&amp;L)</translation>
    </message>
    <message>
        <source>Nex&amp;t Frame</source>
        <translation>下一帧(&amp;T)</translation>
    </message>
    <message>
        <source>Previ&amp;ous Frame</source>
        <translation>上一帧(&amp;O)</translation>
    </message>
    <message>
        <source>Take Screens&amp;hot</source>
        <translation>截图(&amp;H)</translation>
    </message>
    <message>
        <source>Aud&amp;io Delay</source>
        <translation>音频延迟(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>延后(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Earlier</source>
        <translation>提前(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;No Delay</source>
        <translation>无延迟(&amp;N)</translation>
    </message>
    <message>
        <source>De&amp;interlace</source>
        <translation>去隔行(&amp;I)</translation>
    </message>
</context>
<context>
    <name>Module1</name>
    <message>
        <source>All Media files (*.dat;*.avi;*.qt;*.mpeg;*.mpg)</source>
        <translation>所有媒体文件 (*.dat;*.avi;*.qt;*.mpeg;*.mpg)</translation>
    </message>
    <message>
        <source>Video CD/Movie files (*.dat)</source>
        <translation>VCD/影片文件 (*.dat)</translation>
    </message>
    <message>
        <source>MPEG files (*.mpg;*.mpeg;*.mp3)</source>
        <translation>MPEG 文件 (*.mpg;*.mpeg;*.mp3)</translation>
    </message>
    <message>
        <source>AVI files (*.avi)</source>
        <translation>AVI 文件 (*.avi)</translation>
    </message>
    <message>
        <source>QuickTime files (*.qt)</source>
        <translation>QuickTime 文件 (*.qt)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>所有文件 (*.*)</translation>
    </message>
    <message>
        <source>Everything Orvane Player plays, disc images included</source>
        <translation>Orvane Player 可播放的所有文件（包括光盘映像）</translation>
    </message>
</context>
<context>
    <name>MpvAudio</name>
    <message>
        <source>There is no speed %1.</source>
        <translation>没有 %1 这一速度。</translation>
    </message>
    <message>
        <source>The speed could not be changed.</source>
        <translation>无法更改速度。</translation>
    </message>
    <message>
        <source>There is no audio channel %1.</source>
        <translation>没有声道 %1。</translation>
    </message>
    <message>
        <source>The audio channel could not be chosen.</source>
        <translation>无法选择声道。</translation>
    </message>
    <message>
        <source>No audio output device could be opened; the sound is off.</source>
        <translation>无法打开任何音频输出设备，声音已关闭。</translation>
    </message>
</context>
<context>
    <name>MpvControls</name>
    <message>
        <source>No media is open.</source>
        <translation>没有打开任何媒体。</translation>
    </message>
    <message>
        <source>The loop could not be set.</source>
        <translation>无法设置循环。</translation>
    </message>
    <message>
        <source>There is no delay %1.</source>
        <translation>不存在延迟 %1。</translation>
    </message>
    <message>
        <source>The audio delay could not be changed.</source>
        <translation>无法更改音频延迟。</translation>
    </message>
    <message>
        <source>Deinterlacing could not be changed.</source>
        <translation>无法切换去隔行。</translation>
    </message>
</context>
<context>
    <name>MpvEngine</name>
    <message>
        <source>its format is not recognised or the file is damaged.</source>
        <translation>无法识别其格式，或文件已损坏。</translation>
    </message>
    <message>
        <source>it could not be read.</source>
        <translation>无法读取该文件。</translation>
    </message>
    <message>
        <source>no audio output device could be opened.</source>
        <translation>无法打开任何音频输出设备。</translation>
    </message>
    <message>
        <source>its picture could not be shown.</source>
        <translation>无法显示其画面。</translation>
    </message>
    <message>
        <source>it holds no sound or picture that can be decoded.</source>
        <translation>文件中没有可以解码的声音或画面。</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; could not be played: %2</source>
        <translation>无法播放文件“%1”：%2</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; cannot be played: it needs a decoder that is not installed (%2).</source>
        <translation>无法播放文件“%1”：它需要的解码器尚未安装（%2）。</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>未指定文件名。</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; could not be opened.</source>
        <translation>无法打开文件“%1”。</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; did not open within %2 seconds.</source>
        <translation>文件“%1”未能在 %2 秒内打开。</translation>
    </message>
    <message>
        <source>No media is open.</source>
        <translation>没有打开任何媒体。</translation>
    </message>
    <message>
        <source>The display size %1 is not one of 0 to 3.</source>
        <translation>显示大小 %1 不在 0 到 3 之间。</translation>
    </message>
    <message>
        <source>The video border must be 0 to 1000 pixels, not %1.</source>
        <translation>视频边框必须为 0 到 1000 像素，而不是 %1。</translation>
    </message>
    <message>
        <source>There is no dialog number %1.</source>
        <translation>没有编号为 %1 的对话框。</translation>
    </message>
    <message>
        <source>There is no missing codec number %1.</source>
        <translation>没有编号为 %1 的缺失编解码器。</translation>
    </message>
    <message>
        <source>The film plays without it.</source>
        <translation>影片将在没有它的情况下播放。</translation>
    </message>
    <message>
        <source>unrecognized file format</source>
        <translation>无法识别的文件格式</translation>
    </message>
    <message>
        <source>loading failed</source>
        <translation>加载失败</translation>
    </message>
    <message>
        <source>audio output initialization failed</source>
        <translation>音频输出初始化失败</translation>
    </message>
    <message>
        <source>video output initialization failed</source>
        <translation>视频输出初始化失败</translation>
    </message>
    <message>
        <source>no audio or video data played</source>
        <translation>没有播放任何音频或视频数据</translation>
    </message>
    <message>
        <source>missing codec</source>
        <translation>缺少编解码器</translation>
    </message>
    <message>
        <source>timeout</source>
        <translation>超时</translation>
    </message>
</context>
<context>
    <name>MpvSession</name>
    <message>
        <source>The media engine (libmpv) could not be started.</source>
        <translation>无法启动媒体引擎 (libmpv)。</translation>
    </message>
</context>
<context>
    <name>MpvTracks</name>
    <message>
        <source>There are no tracks of the kind &apos;%1&apos;.</source>
        <translation>没有“%1”类型的轨道。</translation>
    </message>
    <message>
        <source>There is no subtitle track %1.</source>
        <translation>没有字幕轨道 %1。</translation>
    </message>
    <message>
        <source>There is no sound track %1.</source>
        <translation>没有音轨 %1。</translation>
    </message>
    <message>
        <source>The track could not be chosen.</source>
        <translation>无法选择该轨道。</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; holds no subtitles that can be read.</source>
        <translation>文件“%1”中没有可读取的字幕。</translation>
    </message>
</context>
<context>
    <name>NeroImage</name>
    <message>
        <source>damaged Nero image: </source>
        <translation>Nero 映像已损坏：</translation>
    </message>
    <message>
        <source>more than one track table</source>
        <translation>轨道表不止一个</translation>
    </message>
    <message>
        <source>the %1 table holds no track</source>
        <translation>%1 表中没有轨道</translation>
    </message>
    <message>
        <source>the %1 table holds %2 tracks; a disc holds at most %3</source>
        <translation>%1 表中有 %2 条轨道，而一张光盘最多只有 %3 条</translation>
    </message>
    <message>
        <source>track %1 lies past the end of the data (bytes %2 to %3 of %4)</source>
        <translation>轨道 %1 超出了数据末尾（%4 字节中的第 %2 到 %3 字节）</translation>
    </message>
    <message>
        <source>the %1 table of %2 bytes is not made of %3-byte entries</source>
        <translation>%2 字节的 %1 表不是由 %3 字节的条目组成的</translation>
    </message>
    <message>
        <source>track %1 has the unknown mode %2</source>
        <translation>轨道 %1 的模式 %2 未知</translation>
    </message>
    <message>
        <source>track %1 is not made of whole sectors</source>
        <translation>轨道 %1 不是由完整扇区组成的</translation>
    </message>
    <message>
        <source>track %1 lies past 4 GiB</source>
        <translation>轨道 %1 位于 4 GiB 之后</translation>
    </message>
    <message>
        <source>the %1 table of %2 bytes is not made of 8-byte entries</source>
        <translation>%2 字节的 %1 表不是由 8 字节的条目组成的</translation>
    </message>
    <message>
        <source>the CUEX table holds an odd number of entries</source>
        <translation>CUEX 表的条目数为奇数</translation>
    </message>
    <message>
        <source>track %1 gives its address in a form that cannot be read</source>
        <translation>轨道 %1 的地址格式无法读取</translation>
    </message>
    <message>
        <source>track %1 has no sectors</source>
        <translation>轨道 %1 没有扇区</translation>
    </message>
    <message>
        <source>more than one DAO chunk</source>
        <translation>DAO 块不止一个</translation>
    </message>
    <message>
        <source>the %1 chunk of %2 bytes is shorter than its %3 tracks</source>
        <translation>%2 字节的 %1 块比其 %3 条轨道所需的短</translation>
    </message>
    <message>
        <source>the file is too short</source>
        <translation>文件太短</translation>
    </message>
    <message>
        <source>no NERO or NER5 footer at its end</source>
        <translation>文件末尾没有 NERO 或 NER5 尾部标记</translation>
    </message>
    <message>
        <source>the footer points past the end of the file</source>
        <translation>尾部标记指向了文件末尾之后</translation>
    </message>
    <message>
        <source>the footer&apos;s chunks take %1 bytes; at most %2 are read</source>
        <translation>尾部的块占 %1 字节，最多只读取 %2 字节</translation>
    </message>
    <message>
        <source>the chunks end without END!</source>
        <translation>块结束时没有 END!</translation>
    </message>
    <message>
        <source>the %1 chunk of %2 bytes runs past the footer</source>
        <translation>%2 字节的 %1 块超出了尾部标记</translation>
    </message>
    <message>
        <source>the %1 chunk is too short</source>
        <translation>%1 块太短</translation>
    </message>
    <message>
        <source>CD-TEXT in a Nero image is not supported</source>
        <translation>不支持 Nero 映像中的 CD-TEXT</translation>
    </message>
    <message>
        <source>a footer mark among the chunks</source>
        <translation>块之间出现了尾部标记</translation>
    </message>
    <message>
        <source>no track table</source>
        <translation>没有轨道表</translation>
    </message>
</context>
<context>
    <name>OnScreenNotes</name>
    <message>
        <source>Mute</source>
        <translation>静音</translation>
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
        <translation>章节 %1 / %2</translation>
    </message>
    <message>
        <source>Track %1 / %2</source>
        <translation>曲目 %1 / %2</translation>
    </message>
    <message>
        <source>Left channel</source>
        <translation>左声道</translation>
    </message>
    <message>
        <source>Right channel</source>
        <translation>右声道</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>立体声</translation>
    </message>
    <message>
        <source>Speed %1x</source>
        <translation>速度 %1x</translation>
    </message>
    <message>
        <source>A-B loop off</source>
        <translation>A-B 循环已关闭</translation>
    </message>
    <message>
        <source>Loop from A %1</source>
        <translation>循环起点 A %1</translation>
    </message>
    <message>
        <source>Loop A %1 to B %2</source>
        <translation>循环 A %1 至 B %2</translation>
    </message>
    <message>
        <source>Audio delay %1 ms</source>
        <translation>音频延迟 %1 毫秒</translation>
    </message>
    <message>
        <source>Deinterlacing on</source>
        <translation>去隔行已开启</translation>
    </message>
    <message>
        <source>Deinterlacing off</source>
        <translation>去隔行已关闭</translation>
    </message>
    <message>
        <source>Screenshot saved: %1</source>
        <translation>截图已保存：%1</translation>
    </message>
    <message>
        <source>The screenshot could not be saved to %1.</source>
        <translation>无法将截图保存到 %1。</translation>
    </message>
</context>
<context>
    <name>PbcNavigator</name>
    <message>
        <source>The disc&apos;s menu lists lead round in a loop without playing anything or waiting (at byte %1 of %2).</source>
        <translation>光盘的菜单列表陷入循环，既不播放也不等待（位于 %2 的第 %1 字节）。</translation>
    </message>
</context>
<context>
    <name>PlaybackControl</name>
    <message>
        <source>The disc has no %1.</source>
        <translation>光盘上没有 %1。</translation>
    </message>
    <message>
        <source>track %1</source>
        <translation>曲目 %1</translation>
    </message>
    <message>
        <source>entry point %1</source>
        <translation>入口点 %1</translation>
    </message>
    <message>
        <source>segment item %1</source>
        <translation>片段项 %1</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>无</translation>
    </message>
    <message>
        <source>lies past the end of the file (%1 bytes)</source>
        <translation>超出了文件末尾（%1 字节）</translation>
    </message>
    <message>
        <source>is cut short: it needs %1 bytes, the file ends after %2</source>
        <translation>不完整：它需要 %1 字节，而文件在 %2 字节后就结束了</translation>
    </message>
    <message>
        <source>is of no known kind (type %1)</source>
        <translation>类型未知（类型 %1）</translation>
    </message>
    <message>
        <source>The disc&apos;s %1 is cut short (%2 bytes).</source>
        <translation>光盘的 %1 不完整（%2 字节）。</translation>
    </message>
    <message>
        <source>The disc&apos;s %1 is not a Video CD&apos;s.</source>
        <translation>光盘的 %1 不属于 VCD。</translation>
    </message>
    <message>
        <source>The disc&apos;s %1 gives no offset multiplier.</source>
        <translation>光盘的 %1 没有给出偏移量倍数。</translation>
    </message>
    <message>
        <source>The disc&apos;s %1 is empty.</source>
        <translation>光盘的 %1 是空的。</translation>
    </message>
    <message>
        <source>The disc&apos;s %1 names no first list.</source>
        <translation>光盘的 %1 没有指定第一个列表。</translation>
    </message>
    <message>
        <source>The disc&apos;s menu list at byte %1 of %2 %3.</source>
        <translation>光盘 %2 中第 %1 字节处的菜单列表%3。</translation>
    </message>
    <message>
        <source>The disc&apos;s %1 has no list %2.</source>
        <translation>光盘的 %1 中没有列表 %2。</translation>
    </message>
    <message>
        <source>The disc&apos;s %1 has no entry point %2.</source>
        <translation>光盘的 %1 中没有入口点 %2。</translation>
    </message>
</context>
<context>
    <name>PreferenceSaver</name>
    <message>
        <source>The preferences could not be saved: another program is using the preferences file.</source>
        <translation>无法保存设置：另一个程序正在使用设置文件。</translation>
    </message>
    <message>
        <source>The preferences file </source>
        <translation>设置文件 </translation>
    </message>
    <message>
        <source> is in use by another program. The preferences stay in force until the player is closed; press Ok in the Options again to save them.</source>
        <translation> 正被另一个程序使用。这些设置在关闭播放器之前一直有效；要保存它们，请在“选项”中再次按“确定”。</translation>
    </message>
    <message>
        <source>The preferences could not be saved: the preferences file cannot be written.</source>
        <translation>无法保存设置：无法写入设置文件。</translation>
    </message>
    <message>
        <source>The preferences file %1 cannot be written: the disk may be full or read-only, or the file may not be writable. The preferences stay in force until the player is closed.</source>
        <translation>无法写入设置文件 %1：磁盘可能已满或为只读，或者该文件不可写。这些设置在关闭播放器之前一直有效。</translation>
    </message>
</context>
<context>
    <name>RecentFiles</name>
    <message>
        <source>The file &apos;%1&apos; could not be found ...!</source>
        <translation>找不到文件“%1”...！</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 不是普通文件。</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>无法打开 %1：%2</translation>
    </message>
    <message>
        <source>Cannot read %1%2</source>
        <translation>无法读取 %1%2</translation>
    </message>
    <message>
        <source>: it ends early</source>
        <translation>：文件提前结束</translation>
    </message>
    <message>
        <source>%1 is missing.</source>
        <translation>%1 不存在。</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>无法读取%1：%2</translation>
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
        <translation>已从 %1 处继续播放</translation>
    </message>
    <message>
        <source>Home plays it from the beginning.</source>
        <translation>按 Home 键从头播放。</translation>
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
        <translation>轨道 %1</translation>
    </message>
    <message>
        <source>Load Subtitle File</source>
        <translation>加载字幕文件</translation>
    </message>
    <message>
        <source>Subtitles (*.srt *.ass *.ssa *.vtt *.sub)</source>
        <translation>字幕 (*.srt *.ass *.ssa *.vtt *.sub)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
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
        <translation> 更多曲目列表...</translation>
    </message>
    <message>
        <source>No Drive Selected to play ...!</source>
        <translation>未选择要播放的驱动器...！</translation>
    </message>
    <message>
        <source>No files found to play or CD is not a video CD ...!</source>
        <translation>未找到可播放的文件，或光盘不是 VCD...！</translation>
    </message>
    <message>
        <source>No files found to play at drive %1, please click &apos;Open File&apos; menu ...</source>
        <translation>在驱动器 %1 上未找到可播放的文件，请单击“打开文件”菜单...</translation>
    </message>
    <message>
        <source>Error while accessing the drive %1!</source>
        <translation>访问驱动器 %1 时出错！</translation>
    </message>
    <message>
        <source>Do you want to disable AutoPlay on Start ?</source>
        <translation>是否关闭“启动时自动播放”？</translation>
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
        <translation> 播放列表 </translation>
    </message>
</context>
<context>
    <name>codec_probe</name>
    <message>
        <source>format tag 0x%1</source>
        <translation>格式标记 0x%1</translation>
    </message>
    <message>
        <source>%1 video decoder</source>
        <translation>%1 视频解码器</translation>
    </message>
    <message>
        <source>%1 audio decoder</source>
        <translation>%1 音频解码器</translation>
    </message>
    <message>
        <source>Video decoder for an unknown format</source>
        <translation>未知格式的视频解码器</translation>
    </message>
    <message>
        <source>Audio decoder for an unknown format</source>
        <translation>未知格式的音频解码器</translation>
    </message>
    <message>
        <source>Video decoder for %1</source>
        <translation>%1 的视频解码器</translation>
    </message>
    <message>
        <source>Audio decoder for %1</source>
        <translation>%1 的音频解码器</translation>
    </message>
    <message>
        <source>Video decoder for &apos;%1&apos;</source>
        <translation>“%1”的视频解码器</translation>
    </message>
    <message>
        <source>Audio decoder for &apos;%1&apos;</source>
        <translation>“%1”的音频解码器</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>目前无法获取系统信息</translation>
    </message>
    <message>
        <source>© 2024 The Orvane team</source>
        <translation>© 2024 Orvane 团队</translation>
    </message>
    <message>
        <source>Made in Leeds, England</source>
        <translation>英国利兹制造</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>系统信息(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t show About window when Orvane starts.</source>
        <translation>Orvane 启动时不显示“关于”窗口(&amp;D)</translation>
    </message>
    <message>
        <source> is free to use and to share unchanged. It plays Video CDs, disc images and media files; the discs and codecs you play keep their own licences.</source>
        <translation> 可免费使用，并可原样分享。它可以播放 VCD、光盘映像和媒体文件；您播放的光盘和使用的编解码器仍受其各自的许可证约束。</translation>
    </message>
    <message>
        <source>This program comes with no warranty. Its authors are not liable for any loss or damage arising from its use.</source>
        <translation>本程序不提供任何担保。对于因使用本程序而造成的任何损失或损害，作者概不负责。</translation>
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
        <translation> : 下载编解码器</translation>
    </message>
    <message>
        <source>Following is the list of CODECs (Media Driver Files), you need to download and install from the listed download locations, in order to play this type of media.</source>
        <translation>以下是编解码器（媒体驱动文件）列表。要播放此类媒体，您需要从所列的下载位置下载并安装它们。</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>To play this file your system needs the following codecs to be installed : </source>
        <translation>要播放此文件，您的系统需要安装以下编解码器：</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source> : Options</source>
        <translation> : 选项</translation>
    </message>
    <message>
        <source>By default use this Drive to play media :</source>
        <translation>默认使用此驱动器播放媒体：</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;AutoPlay On Start</source>
        <translation>启动时自动播放(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Continous Tracks/Fles Play</source>
        <translation>连续播放曲目/文件(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Play Loop</source>
        <translation>循环播放(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Resume where playback was left</source>
        <translation>从上次停止处继续播放(&amp;R)</translation>
    </message>
</context>
<context>
    <name>localmedia</name>
    <message>
        <source>The file &apos;%1&apos; does not exist.</source>
        <translation>文件“%1”不存在。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a folder, not a file.</source>
        <translation>“%1”是文件夹，不是文件。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an ordinary file (a pipe, a device or a socket) and cannot be played.</source>
        <translation>“%1”不是普通文件（而是管道、设备或套接字），无法播放。</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; cannot be read.</source>
        <translation>无法读取文件“%1”。</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; is too large for a subtitle file (%2 MB; subtitle files are smaller than %3 MB).</source>
        <translation>文件“%1”太大，不是字幕文件（%2 MB；字幕文件小于 %3 MB）。</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; is no subtitle file: it holds a line longer than %2 kB.</source>
        <translation>文件“%1”不是字幕文件：其中有一行超过了 %2 kB。</translation>
    </message>
</context>
</TS>
