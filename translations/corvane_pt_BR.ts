<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>Activity</name>
    <message>
        <source>ETA: Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>its name holds a line feed</source>
        <translation>o nome contém uma quebra de linha</translation>
    </message>
    <message>
        <source>its name is not valid UTF-8</source>
        <translation>o nome não é UTF-8 válido</translation>
    </message>
    <message>
        <source>its name is empty</source>
        <translation>o nome está vazio</translation>
    </message>
    <message>
        <source>its name holds a &quot;/&quot; or &quot;\&quot;</source>
        <translation>o nome contém &quot;/&quot; ou &quot;\&quot;</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>Left out of the queue (%1): %2</source>
        <translation>Não adicionado à fila (%1): %2</translation>
    </message>
    <message>
        <source>Left out of the HTTP listing (a link to its name would lead elsewhere): %1</source>
        <translation>Omitido da listagem HTTP (um link para este nome levaria a outro lugar): %1</translation>
    </message>
    <message>
        <source>HTTP Server crashed: %1</source>
        <translation>Falha no servidor HTTP: %1</translation>
    </message>
    <message>
        <source>Too many connections at once (from %1); turning further ones away until some close</source>
        <translation>Conexões simultâneas demais (de %1); recusando novas até que algumas sejam fechadas</translation>
    </message>
    <message>
        <source>Error serving %1: %2</source>
        <translation>Erro ao enviar %1: %2</translation>
    </message>
    <message>
        <source>Starting transfer: %1</source>
        <translation>Iniciando transferência: %1</translation>
    </message>
    <message>
        <source>the client accepted no data for %1 s</source>
        <translation>o cliente não aceitou dados por %1 s</translation>
    </message>
    <message>
        <source>Sending %1: %2 MB session...</source>
        <translation>Enviando %1: %2 MB nesta sessão...</translation>
    </message>
    <message>
        <source>Finished sending: %1</source>
        <translation>Envio concluído: %1</translation>
    </message>
    <message>
        <source>HTTP server listening on port %1, but this computer has no local network address: connect it to the console&apos;s network to serve</source>
        <translation>Servidor HTTP escutando na porta %1, mas este computador não tem endereço na rede local: conecte-o à mesma rede do console para servir os arquivos</translation>
    </message>
    <message>
        <source>HTTP server running at %1</source>
        <translation>Servidor HTTP em execução em %1</translation>
    </message>
    <message>
        <source>In DBI&apos;s dbi.config, under [Network sources], add: %1</source>
        <translation>No dbi.config do DBI, na seção [Network sources], adicione: %1</translation>
    </message>
    <message>
        <source>a read failed</source>
        <translation>falha de leitura</translation>
    </message>
    <message>
        <source>an empty file</source>
        <translation>um arquivo vazio</translation>
    </message>
    <message>
        <source>zeros</source>
        <translation>apenas zeros</translation>
    </message>
    <message>
        <source>a ZIP archive</source>
        <translation>um arquivo ZIP</translation>
    </message>
    <message>
        <source>a PFS0 container (an .nsp under another name)</source>
        <translation>um contêiner PFS0 (um .nsp com outra extensão)</translation>
    </message>
    <message>
        <source>a game-card image (an .xci under another name)</source>
        <translation>uma imagem de cartucho (um .xci com outra extensão)</translation>
    </message>
    <message>
        <source>an HTML page</source>
        <translation>uma página HTML</translation>
    </message>
    <message>
        <source>unknown data</source>
        <translation>dados desconhecidos</translation>
    </message>
    <message>
        <source>a damaged header (no %1 where it must be)</source>
        <translation>cabeçalho corrompido (ausente no local esperado: %1)</translation>
    </message>
    <message>
        <source>a damaged header (%1 claims %2 entries and a %3 name table)</source>
        <translation>cabeçalho corrompido (%1: %2 entradas e tabela de nomes de %3)</translation>
    </message>
    <message>
        <source>a damaged header (the name of entry %1 of %2 lies outside its table)</source>
        <translation>cabeçalho corrompido (%2, entrada %1: o nome fica fora da tabela)</translation>
    </message>
    <message>
        <source>a damaged header (entry %1 of %2 ends past any file)</source>
        <translation>cabeçalho corrompido (%2, entrada %1: termina além de qualquer arquivo possível)</translation>
    </message>
    <message>
        <source>the container</source>
        <translation>contêiner</translation>
    </message>
    <message>
        <source>a container without contents</source>
        <translation>um contêiner vazio</translation>
    </message>
    <message>
        <source>a damaged header (the partition table lies past any file)</source>
        <translation>cabeçalho corrompido (a tabela de partições fica além de qualquer arquivo possível)</translation>
    </message>
    <message>
        <source>the partition table</source>
        <translation>tabela de partições</translation>
    </message>
    <message>
        <source>a game-card image without partitions</source>
        <translation>uma imagem de cartucho sem partições</translation>
    </message>
    <message>
        <source>the partition &quot;%1&quot;</source>
        <translation>partição &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a game-card image without a secure partition</source>
        <translation>uma imagem de cartucho sem a partição secure</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Íntegro</translation>
    </message>
    <message>
        <source>Cut short: %1 of at least %2</source>
        <translation>Truncado: %1 de no mínimo %2</translation>
    </message>
    <message>
        <source>Cut short: %1 of %2</source>
        <translation>Truncado: %1 de %2</translation>
    </message>
    <message>
        <source>Not an install file: %1</source>
        <translation>Não é um arquivo de instalação: %1</translation>
    </message>
    <message>
        <source>Cannot be read: %1</source>
        <translation>Não pode ser lido: %1</translation>
    </message>
    <message>
        <source>not a .nsp, .nsz, .xci or .xcz file</source>
        <translation>não é um arquivo .nsp, .nsz, .xci ou .xcz</translation>
    </message>
    <message>
        <source>its size cannot be read</source>
        <translation>não foi possível ler o tamanho</translation>
    </message>
    <message numerus="yes">
        <source>%1 / %n files</source>
        <translation>
            <numerusform>%1 / %n arquivo</numerusform>
            <numerusform>%1 / %n arquivos</numerusform>
        </translation>
    </message>
    <message>
        <source>ETA: %1</source>
        <translation>Restante: %1</translation>
    </message>
    <message>
        <source>Speed: %1 MB/s</source>
        <translation>Velocidade: %1 MB/s</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Tempo: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1

Installed: %n
Skipped: %2
Time: %3</source>
        <translation>
            <numerusform>%1

Instalado: %n arquivo
Ignorados: %2
Tempo: %3</numerusform>
            <numerusform>%1

Instalados: %n arquivos
Ignorados: %2
Tempo: %3</numerusform>
        </translation>
    </message>
    <message>
        <source>No permission to open the console&apos;s USB device; the console needs the WinUSB driver (install it for the device 057E:3000 with Zadig) (%1)</source>
        <translation>Sem permissão para abrir o dispositivo USB do console; o console precisa do driver WinUSB (instale-o para o dispositivo 057E:3000 com o Zadig) (%1)</translation>
    </message>
    <message>
        <source>No permission to open the console&apos;s USB device; install the udev rule packaging/linux/70-corvane-switch.rules and replug the cable (%1)</source>
        <translation>Sem permissão para abrir o dispositivo USB do console; instale a regra udev packaging/linux/70-corvane-switch.rules e reconecte o cabo (%1)</translation>
    </message>
    <message>
        <source>Cannot open the console, retrying: %1</source>
        <translation>Não foi possível abrir o console, tentando novamente: %1</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <translation>falha desconhecida</translation>
    </message>
    <message>
        <source>Starting USB handler...</source>
        <translation>Iniciando o manipulador USB...</translation>
    </message>
    <message>
        <source>Failed to connect to Switch</source>
        <translation>Falha ao conectar ao Switch</translation>
    </message>
    <message>
        <source>Critical error in USB thread: %1</source>
        <translation>Erro crítico na thread USB: %1</translation>
    </message>
    <message>
        <source>Critical error in USB thread: unknown failure</source>
        <translation>Erro crítico na thread USB: falha desconhecida</translation>
    </message>
    <message>
        <source>Connected to Switch via USB</source>
        <translation>Conectado ao Switch via USB</translation>
    </message>
    <message>
        <source>Waiting for DBI commands...</source>
        <translation>Aguardando comandos do DBI...</translation>
    </message>
    <message>
        <source>USB connection lost. Reconnecting...</source>
        <translation>Conexão USB perdida. Reconectando...</translation>
    </message>
    <message>
        <source>Command loop error: %1</source>
        <translation>Erro no loop de comandos: %1</translation>
    </message>
    <message>
        <source>DBI requested exit.</source>
        <translation>O DBI solicitou a saída.</translation>
    </message>
    <message numerus="yes">
        <source>Sending list of %n files...</source>
        <translation>
            <numerusform>Enviando lista de %n arquivo...</numerusform>
            <numerusform>Enviando lista de %n arquivos...</numerusform>
        </translation>
    </message>
    <message>
        <source>Requested file not found in list: %1</source>
        <translation>Arquivo solicitado não encontrado na lista: %1</translation>
    </message>
    <message>
        <source>Switch reset file selection.</source>
        <translation>O Switch redefiniu a seleção de arquivos.</translation>
    </message>
    <message>
        <source>Sending: %1</source>
        <translation>Enviando: %1</translation>
    </message>
    <message>
        <source>Finished: %1</source>
        <translation>Concluído: %1</translation>
    </message>
</context>
<context>
    <name>FileManager</name>
    <message>
        <source>Select Files</source>
        <translation>Selecionar arquivos</translation>
    </message>
    <message>
        <source>Switch Files</source>
        <translation>Arquivos do Switch</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos os arquivos</translation>
    </message>
    <message numerus="yes">
        <source>Added %n files</source>
        <translation>
            <numerusform>%n arquivo adicionado</numerusform>
            <numerusform>%n arquivos adicionados</numerusform>
        </translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Selecionar pasta</translation>
    </message>
    <message>
        <source>No supported files found</source>
        <translation>Nenhum arquivo compatível encontrado</translation>
    </message>
    <message numerus="yes">
        <source>Added %n files from folder</source>
        <translation>
            <numerusform>%n arquivo adicionado da pasta</numerusform>
            <numerusform>%n arquivos adicionados da pasta</numerusform>
        </translation>
    </message>
    <message>
        <source>Looks damaged: %1: %2</source>
        <translation>Parece corrompido: %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n more files look damaged; each is marked with a warning sign in the queue</source>
        <translation>
            <numerusform>Mais %n arquivo parece corrompido; cada um está marcado com um sinal de aviso na fila</numerusform>
            <numerusform>Mais %n arquivos parecem corrompidos; cada um está marcado com um sinal de aviso na fila</numerusform>
        </translation>
    </message>
    <message>
        <source>File list cleared</source>
        <translation>Lista de arquivos limpa</translation>
    </message>
    <message numerus="yes">
        <source>Selected: %1 / %n files, %2 / %3 total</source>
        <extracomment>%1 of the %n files in the queue are checked; %2 and %3 are their sizes.</extracomment>
        <translation>
            <numerusform>Selecionados: %1 de %n arquivo, %2 de %3 no total</numerusform>
            <numerusform>Selecionados: %1 de %n arquivos, %2 de %3 no total</numerusform>
        </translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Salvar predefinição</translation>
    </message>
    <message>
        <source>DBI Presets</source>
        <translation>Predefinições do DBI</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erro: %1</translation>
    </message>
    <message>
        <source>Saved preset: %1</source>
        <translation>Predefinição salva: %1</translation>
    </message>
    <message>
        <source>Load Preset</source>
        <translation>Carregar predefinição</translation>
    </message>
    <message>
        <source>Error loading: %1</source>
        <translation>Erro ao carregar: %1</translation>
    </message>
    <message>
        <source>Loaded preset: %1</source>
        <translation>Predefinição carregada: %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>The title of the file dialog that picks a preset to delete.</extracomment>
        <translation>Excluir predefinição</translation>
    </message>
    <message>
        <source>Error: %1: %2</source>
        <translation>Erro: %1: %2</translation>
    </message>
    <message>
        <source>Deleted: %1</source>
        <translation>Excluído: %1</translation>
    </message>
    <message>
        <source>Batch</source>
        <extracomment>The title of the file dialog that saves the batch file.</extracomment>
        <translation>Arquivo em lote</translation>
    </message>
    <message>
        <source>Batch</source>
        <comment>file type</comment>
        <translation>Arquivos em lote</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>Nenhuma seleção</translation>
    </message>
    <message>
        <source>None checked.</source>
        <translation>Nenhum arquivo marcado.</translation>
    </message>
    <message>
        <source>Left out of the batch file (a batch line cannot carry its name): %1</source>
        <translation>Omitido do arquivo em lote (uma linha do lote não comporta este nome): %1</translation>
    </message>
    <message>
        <source>Saved batch: %1</source>
        <translation>Arquivo em lote salvo: %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Corvane Qt v%1</source>
        <translation>Corvane Qt v%1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Serves Nintendo Switch install files to DBI over USB or the network.</source>
        <translation>Envia arquivos de instalação do Nintendo Switch para o DBI via USB ou pela rede.</translation>
    </message>
    <message>
        <source>Copyright 2026 Corvane Qt developers. Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later): you may share and change it under its terms; it comes with no warranty.</source>
        <translation>Copyright 2026 desenvolvedores do Corvane Qt. Software livre sob a GNU General Public License, versão 3 ou posterior (GPL-3.0-or-later): você pode compartilhá-lo e modificá-lo nos termos dessa licença; ele é fornecido sem nenhuma garantia.</translation>
    </message>
    <message>
        <source>Built with Qt %1 (LGPL-3.0), libusb (LGPL-2.1-or-later), Boost.Beast and Boost.Asio (BSL-1.0) and nlohmann/json (MIT).</source>
        <translation>Desenvolvido com Qt %1 (LGPL-3.0), libusb (LGPL-2.1-or-later), Boost.Beast e Boost.Asio (BSL-1.0) e nlohmann/json (MIT).</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Server running. Exit?</source>
        <translation>Servidor em execução. Sair?</translation>
    </message>
    <message numerus="yes">
        <source>Dropped %n files</source>
        <translation>
            <numerusform>%n arquivo arrastado</numerusform>
            <numerusform>%n arquivos arrastados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>External: Added %n files</source>
        <translation>
            <numerusform>Externo: %n arquivo adicionado</numerusform>
            <numerusform>Externo: %n arquivos adicionados</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove Selected</source>
        <translation>Remover selecionados</translation>
    </message>
    <message>
        <source>Applied light theme</source>
        <translation>Tema claro aplicado</translation>
    </message>
    <message>
        <source>Applied dark theme</source>
        <translation>Tema escuro aplicado</translation>
    </message>
    <message>
        <source>Applied %1 theme</source>
        <translation>Tema aplicado: %1</translation>
    </message>
</context>
<context>
    <name>QueueModel</name>
    <message>
        <source>Process</source>
        <extracomment>Queue status: the file is being sent now.</extracomment>
        <translation>Enviando</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Queue status: the console has the whole file.</extracomment>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Failed</source>
        <extracomment>Queue status.</extracomment>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>Queued</source>
        <extracomment>Queue status: waiting to be sent.</extracomment>
        <translation>Na fila</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Caminho</translation>
    </message>
</context>
<context>
    <name>ServerManager</name>
    <message>
        <source>Start HTTP</source>
        <translation>Iniciar HTTP</translation>
    </message>
    <message>
        <source>Start USB</source>
        <translation>Iniciar USB</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>HTTP Mode</source>
        <translation>Modo HTTP</translation>
    </message>
    <message>
        <source>No transfer in progress</source>
        <translation>Nenhuma transferência em andamento</translation>
    </message>
    <message numerus="yes">
        <source>0 / %n files</source>
        <extracomment>The overall count before the console has asked for a file: none of %n done.</extracomment>
        <translation>
            <numerusform>0 / %n arquivo</numerusform>
            <numerusform>0 / %n arquivos</numerusform>
        </translation>
    </message>
    <message>
        <source>ETA: --:--:--</source>
        <translation>Restante: --:--:--</translation>
    </message>
    <message>
        <source>Speed: 0 MB/s</source>
        <translation>Velocidade: 0 MB/s</translation>
    </message>
    <message>
        <source>Stop Server</source>
        <translation>Parar servidor</translation>
    </message>
    <message>
        <source>Stop the current server?</source>
        <translation>Parar o servidor atual?</translation>
    </message>
    <message>
        <source>Waiting for Switch...</source>
        <translation>Aguardando o Switch...</translation>
    </message>
    <message>
        <source>No files selected!</source>
        <translation>Nenhum arquivo selecionado!</translation>
    </message>
    <message numerus="yes">
        <source>Starting USB server with %n files</source>
        <translation>
            <numerusform>Iniciando servidor USB com %n arquivo</numerusform>
            <numerusform>Iniciando servidor USB com %n arquivos</numerusform>
        </translation>
    </message>
    <message>
        <source>1 checked file looks damaged. Serve it anyway?</source>
        <translation>1 arquivo marcado parece corrompido. Enviá-lo mesmo assim?</translation>
    </message>
    <message numerus="yes">
        <source>%n checked files look damaged. Serve them anyway?</source>
        <extracomment>Two or more files; one file has a message of its own.</extracomment>
        <translation>
            <numerusform>%n arquivo marcado parece corrompido. Enviá-lo mesmo assim?</numerusform>
            <numerusform>%n arquivos marcados parecem corrompidos. Enviá-los mesmo assim?</numerusform>
        </translation>
    </message>
    <message>
        <source>Damaged Files</source>
        <translation>Arquivos corrompidos</translation>
    </message>
    <message>
        <source>USB Server stopped</source>
        <translation>Servidor USB parado</translation>
    </message>
    <message>
        <source>Server stopped</source>
        <translation>Servidor parado</translation>
    </message>
    <message numerus="yes">
        <source>Starting HTTP server with %n files on port %1</source>
        <translation>
            <numerusform>Iniciando servidor HTTP com %n arquivo na porta %1</numerusform>
            <numerusform>Iniciando servidor HTTP com %n arquivos na porta %1</numerusform>
        </translation>
    </message>
    <message>
        <source>No network address (port %1)</source>
        <translation>Sem endereço de rede (porta %1)</translation>
    </message>
    <message>
        <source>HTTP Server stopped</source>
        <translation>Servidor HTTP parado</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>USB Server stopped unexpectedly</source>
        <translation>O servidor USB parou inesperadamente</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Ignorado: %1</translation>
    </message>
    <message>
        <source>Switch reset sequence.</source>
        <translation>O Switch redefiniu a sequência.</translation>
    </message>
    <message>
        <source>All transfers complete!</source>
        <translation>Todas as transferências concluídas!</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>The progress panel once DBI has ended the session.</extracomment>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Session Complete!</source>
        <translation>Sessão concluída!</translation>
    </message>
</context>
<context>
    <name>UIManager</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>Add &amp;Files...</source>
        <translation>Adicionar &amp;arquivos...</translation>
    </message>
    <message>
        <source>Add F&amp;older...</source>
        <translation>Adicionar &amp;pasta...</translation>
    </message>
    <message>
        <source>Save as &amp;Batch...</source>
        <translation>Salvar como arquivo em &amp;lote...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>&amp;Automatic Theme</source>
        <translation>Tema &amp;automático</translation>
    </message>
    <message>
        <source>&amp;Light Theme</source>
        <translation>Tema &amp;claro</translation>
    </message>
    <message>
        <source>&amp;Dark Theme</source>
        <translation>Tema &amp;escuro</translation>
    </message>
    <message>
        <source>Clear &amp;Log</source>
        <translation>&amp;Limpar registro</translation>
    </message>
    <message>
        <source>&amp;Presets</source>
        <translation>&amp;Predefinições</translation>
    </message>
    <message>
        <source>&amp;Manage Presets</source>
        <translation>&amp;Gerenciar predefinições</translation>
    </message>
    <message>
        <source>Save Preset...</source>
        <translation>Salvar predefinição...</translation>
    </message>
    <message>
        <source>Load Preset...</source>
        <translation>Carregar predefinição...</translation>
    </message>
    <message>
        <source>Delete Preset...</source>
        <translation>Excluir predefinição...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>Automatic</source>
        <extracomment>Follow the system&apos;s language.</extracomment>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Adicionar arquivos</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Adicionar pasta</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Limpar lista</translation>
    </message>
    <message>
        <source>Search files...</source>
        <translation>Pesquisar arquivos...</translation>
    </message>
    <message>
        <source>Search files</source>
        <translation>Pesquisar arquivos</translation>
    </message>
    <message>
        <source>Show only the files whose names contain the text (%1)</source>
        <translation>Mostrar apenas os arquivos cujo nome contém o texto (%1)</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Limpar pesquisa</translation>
    </message>
    <message>
        <source>Start Server</source>
        <translation>Iniciar servidor</translation>
    </message>
    <message>
        <source>File Queue</source>
        <translation>Fila de arquivos</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <source>USB Backend</source>
        <translation>Conexão USB</translation>
    </message>
    <message>
        <source>HTTP Server</source>
        <translation>Servidor HTTP</translation>
    </message>
    <message>
        <source>0 files, 0 B total</source>
        <extracomment>Before anything has been counted.</extracomment>
        <translation>0 arquivos, 0 B no total</translation>
    </message>
    <message>
        <source>Transfer Progress</source>
        <translation>Progresso da transferência</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>Atual:</translation>
    </message>
    <message>
        <source>Overall:</source>
        <translation>Geral:</translation>
    </message>
    <message>
        <source>Activity Log</source>
        <translation>Registro de atividades</translation>
    </message>
</context>
</TS>
