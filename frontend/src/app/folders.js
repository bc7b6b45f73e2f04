import { useCallback, useRef, useState } from 'react';
import { backend, errorText } from '../lib/bridge.js';
import { useToast } from '../lib/toast.jsx';

// The one-line prompts of the folder actions.
export const FOLDER_PROMPTS = Object.freeze({
  newFolder: { title: 'New folder', label: 'Folder name', confirmLabel: 'Create folder', placeholder: 'e.g. Infrastructure' },
  renameFolder: { title: 'Rename folder', label: 'Folder name', confirmLabel: 'Rename' },
  newSharedFolder: { title: 'New shared folder', label: 'Folder name', confirmLabel: 'Create folder', placeholder: 'e.g. Team Secrets' },
});

export const FOLDER_DELETED_TOAST = 'Folder deleted — its items moved to the vault root';

// The open one-line prompt, or null. openPrompt({ title, label, initialValue,
// confirmLabel, placeholder, action }) shows a new dialog with its own text;
// submitPrompt closes it before its action runs, and a failing action says why in a
// toast.
export function usePrompt() {
  const toast = useToast();
  const [prompt, setPrompt] = useState(null);
  const count = useRef(0);

  const openPrompt = useCallback((p) => {
    count.current += 1;
    setPrompt({ ...p, key: count.current });
  }, []);

  const submitPrompt = useCallback(
    async (text) => {
      const action = prompt?.action;
      setPrompt(null);
      if (!action) return;
      try {
        await action(text);
      } catch (err) {
        toast(errorText(err), 'error');
      }
    },
    [prompt, toast],
  );

  const cancelPrompt = useCallback(() => setPrompt(null), []);

  return { prompt, openPrompt, submitPrompt, cancelPrompt };
}

// The navigation's folder actions: the three prompts and the deletion, each followed
// by a list reload and a synchronisation; a new folder becomes the scope.
export function useFolderActions({ folders, reloadLists, setScope, sync, openPrompt }) {
  const toast = useToast();

  const onNewFolder = useCallback(() => {
    openPrompt({
      ...FOLDER_PROMPTS.newFolder,
      action: async (name) => {
        const id = await backend.saveFolder(null, name);
        await reloadLists();
        setScope({ kind: 'folder', id });
        sync();
      },
    });
  }, [openPrompt, reloadLists, setScope, sync]);

  const onRenameFolder = useCallback(
    (id) => {
      const folder = folders.find((f) => f.id === id);
      openPrompt({
        ...FOLDER_PROMPTS.renameFolder,
        initialValue: folder?.name ?? '',
        action: async (name) => {
          await backend.saveFolder(id, name);
          await reloadLists();
          sync();
        },
      });
    },
    [folders, openPrompt, reloadLists, sync],
  );

  // The new shared folder's key reaches the server by the synchronisation, before the
  // reload that lists it.
  const onNewSharedFolder = useCallback(() => {
    openPrompt({
      ...FOLDER_PROMPTS.newSharedFolder,
      action: async (name) => {
        const id = await backend.createSharedFolder(name);
        await sync();
        await reloadLists();
        setScope({ kind: 'shared', id });
      },
    });
  }, [openPrompt, reloadLists, setScope, sync]);

  const onDeleteFolder = useCallback(
    async (id) => {
      try {
        await backend.deleteFolder(id);
      } catch (err) {
        toast(errorText(err), 'error');
        return;
      }
      toast(FOLDER_DELETED_TOAST);
      await reloadLists();
      sync();
    },
    [reloadLists, sync, toast],
  );

  return { onNewFolder, onRenameFolder, onNewSharedFolder, onDeleteFolder };
}
